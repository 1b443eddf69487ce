// The one file channel for the puzzle files.
#include "library/FileChannel.h"

#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace gridon {

FileChannel::~FileChannel() { Close(); }

bool FileChannel::Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool FileChannel::Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return !error;
}

bool FileChannel::Remove(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::remove(path, error);
}

bool FileChannel::Open(const std::filesystem::path& path, Mode mode) {
  Close();
  const char* how = "rb";
  switch (mode) {
    case Mode::Read:
      how = "rb";
      break;
    case Mode::Write:
      how = "wb";
      break;
    case Mode::Append:
      how = "ab";
      break;
    case Mode::CreateNew:
      how = "wbx";  // exclusive creation: fails when the file already exists
      break;
  }
  file_ = std::fopen(path.c_str(), how);
  failed_ = false;
  return file_ != nullptr;
}

std::optional<std::uint64_t> FileChannel::Size() {
  if (file_ == nullptr) return std::nullopt;
  if (std::fseek(file_, 0, SEEK_END) != 0) return std::nullopt;
  const long size = std::ftell(file_);
  if (size < 0 || std::fseek(file_, 0, SEEK_SET) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(size);
}

bool FileChannel::ReadLine(std::string& line, std::size_t maxLength, bool& tooLong) {
  line.clear();
  tooLong = false;
  if (file_ == nullptr) return false;
  int c = std::fgetc(file_);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(file_)) {
    if (c == '\r') {
      // A CR right before LF is the line end, not part of the line.
      const int next = std::fgetc(file_);
      if (next == '\n') break;
      if (next != EOF) std::ungetc(next, file_);
    }
    if (line.size() < maxLength) {
      line.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
  }
  if (std::ferror(file_)) failed_ = true;
  return !failed_;
}

bool FileChannel::AtEnd() {
  if (file_ == nullptr) return true;
  const int c = std::fgetc(file_);
  if (c == EOF) return true;
  std::ungetc(c, file_);
  return false;
}

bool FileChannel::Write(std::string_view bytes) {
  if (file_ == nullptr) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
  return !failed_;
}

bool FileChannel::WriteLineEnd() { return Write("\r\n"); }

bool FileChannel::Sync() {
  if (file_ == nullptr) return false;
  if (std::fflush(file_) != 0) failed_ = true;
#if defined(__unix__) || defined(__APPLE__)
  if (!failed_ && ::fsync(::fileno(file_)) != 0) failed_ = true;
#endif
  return !failed_;
}

bool FileChannel::Close() {
  if (file_ == nullptr) return true;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return closed && !failed_;
}

}  // namespace gridon
