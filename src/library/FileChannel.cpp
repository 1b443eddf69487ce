// The one file channel for the puzzle files.
#include "library/FileChannel.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace gridon {
namespace {

constexpr std::size_t kReadBufferBytes = 64 * 1024;
constexpr char kCr[] = "\r";

// Keeps bytes [begin, end) of a line, up to `maxLength` in all; notes when there are more.
void Keep(std::string& line, const char* begin, const char* end, std::size_t maxLength,
          bool& tooLong) {
  const auto count = static_cast<std::size_t>(end - begin);
  const std::size_t room = maxLength > line.size() ? maxLength - line.size() : 0;
  if (count > room) tooLong = true;
  line.append(begin, count < room ? count : room);
}

// Whether the open file `fd` is still the file named `path`: a remover may have unlinked the name
// between its creation and its lock.
bool StillNamedBy(int fd, const std::filesystem::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Creates `path`, which must not exist yet, and locks it for as long as it stays open. The lock
// is taken right after the creation; a remover that got in between holds the lock or has
// unlinked the new name, and the creation fails so that the caller picks another name. Where
// the file system has no locks, the file is written unlocked, and removers leave it alone too.
std::FILE* CreateLocked(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  const bool lockTaken = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  if ((!lockTaken && errno == EWOULDBLOCK) || !StillNamedBy(fd, path)) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    ::unlink(path.c_str());
    ::close(fd);
  }
  return file;
}

}  // namespace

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

bool FileChannel::RemoveUnlocked(const std::filesystem::path& path) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer. O_NOFOLLOW: a link is not our file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat opened {};
  // The name is unlinked only while it still names the file locked here: a writer that has
  // finished renames its file away before it lets go of the lock.
  const bool removed = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                       ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamedBy(fd, path) &&
                       ::unlink(path.c_str()) == 0;
  ::close(fd);
  return removed;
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
      break;
  }
  file_ = mode == Mode::CreateNew ? CreateLocked(path) : std::fopen(path.c_str(), how);
  failed_ = false;
  readPosition_ = 0;
  readEnd_ = 0;
  return file_ != nullptr;
}

std::optional<std::uint64_t> FileChannel::Size() {
  if (file_ == nullptr) return std::nullopt;
  readPosition_ = 0;
  readEnd_ = 0;
  if (std::fseek(file_, 0, SEEK_END) != 0) return std::nullopt;
  const long size = std::ftell(file_);
  if (size < 0 || std::fseek(file_, 0, SEEK_SET) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(size);
}

bool FileChannel::FillReadBuffer() {
  if (readPosition_ < readEnd_) return true;
  if (file_ == nullptr || failed_) return false;
  if (readBuffer_.empty()) readBuffer_.resize(kReadBufferBytes);
  readPosition_ = 0;
  readEnd_ = std::fread(readBuffer_.data(), 1, readBuffer_.size(), file_);
  if (readEnd_ == 0 && std::ferror(file_)) failed_ = true;
  return readEnd_ > 0;
}

bool FileChannel::ReadLine(std::string& line, std::size_t maxLength, bool& tooLong) {
  line.clear();
  tooLong = false;
  loneCr_ = false;
  if (!FillReadBuffer()) return false;
  // A CR at the end of the buffer is held back until the next byte tells whether it ends
  // the line (CR LF) or belongs to it.
  bool heldCr = false;
  while (FillReadBuffer()) {
    const char* begin = readBuffer_.data() + readPosition_;
    const char* end = readBuffer_.data() + readEnd_;
    if (heldCr) {
      heldCr = false;
      if (*begin == '\n') {
        ++readPosition_;
        return true;
      }
      Keep(line, kCr, kCr + 1, maxLength, tooLong);
      loneCr_ = true;
    }
    const auto* newline =
        static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
    const char* stop = newline != nullptr ? newline : end;
    const char* contentEnd = stop;
    if (contentEnd > begin && contentEnd[-1] == '\r') {
      --contentEnd;
      heldCr = newline == nullptr;
    }
    Keep(line, begin, contentEnd, maxLength, tooLong);
    if (!loneCr_ && contentEnd > begin) {
      loneCr_ = std::memchr(begin, '\r', static_cast<std::size_t>(contentEnd - begin)) != nullptr;
    }
    if (newline != nullptr) {
      readPosition_ = static_cast<std::size_t>(newline + 1 - readBuffer_.data());
      return true;
    }
    readPosition_ = readEnd_;
  }
  // The file ends inside this line: a CR that no LF follows is part of it.
  if (heldCr) {
    Keep(line, kCr, kCr + 1, maxLength, tooLong);
    loneCr_ = true;
  }
  return !failed_;
}

bool FileChannel::AtEnd() { return !FillReadBuffer(); }

bool FileChannel::Write(std::string_view bytes) {
  if (file_ == nullptr) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
  return !failed_;
}

bool FileChannel::WriteLineEnd() { return Write("\r\n"); }

bool FileChannel::Flush() {
  if (file_ == nullptr) return false;
  if (std::fflush(file_) != 0) failed_ = true;
  return !failed_;
}

bool FileChannel::Close() {
  if (file_ == nullptr) return true;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  readPosition_ = 0;
  readEnd_ = 0;
  return closed && !failed_;
}

}  // namespace gridon
