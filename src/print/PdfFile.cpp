// Writing a PDF file through a temporary file and a rename.
#include "print/PdfFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace gridon {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// What a file that is not a regular one is, for the message.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "something";
}

// The permissions a new file gets from the process's umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

int WriteAll(int fd, const QByteArray& bytes) {
  const char* at = bytes.constData();
  auto left = static_cast<std::size_t>(bytes.size());
  while (left > 0) {
    const ssize_t written = ::write(fd, at, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    at += written;
    left -= static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace

std::optional<std::string> WritePdfFile(const std::filesystem::path& file, const QByteArray& pdf) {
  struct stat existing {};
  const bool exists = ::stat(file.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    return "it is " + KindOf(existing.st_mode) + ", not a regular file";
  }
  // A link stays a link: its target is the file written.
  std::filesystem::path target = file;
  std::error_code error;
  if (exists && std::filesystem::is_symlink(file, error)) {
    const std::filesystem::path resolved = std::filesystem::canonical(file, error);
    if (!error) target = resolved;
  }
  std::string pattern = target.native() + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return Reason(errno);
  const std::string temporary(name.data());
  int fault = WriteAll(fd, pdf);
  const mode_t mode = exists ? existing.st_mode & 07777 : NewFileMode();
  if (fault == 0 && ::fchmod(fd, mode) != 0) fault = errno;
  if (fault == 0 && ::fsync(fd) != 0) fault = errno;
  if (::close(fd) != 0 && fault == 0) fault = errno;
  if (fault == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) fault = errno;
  if (fault != 0) {
    ::unlink(temporary.c_str());
    return Reason(fault);
  }
  return std::nullopt;
}

}  // namespace gridon
