// Taking and letting go of the data folder's lock file.
#include "player/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace gridon {
namespace {

// Short against the time a copy holds the lock (a few milliseconds), long enough not to spin.
constexpr std::chrono::milliseconds kRetryStep{2};

int OpenLockFile(const std::filesystem::path& file) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  // A folder that cannot be written may still hold the lock file of an earlier run.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience)
    : file_(folder / kFolderLockFileName) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  fd_ = OpenLockFile(file_);
  if (fd_ < 0) return;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    if (std::chrono::steady_clock::now() >= deadline) {
      timedOut_ = true;
      return;
    }
    std::this_thread::sleep_for(kRetryStep);
  }
}

FolderLock::~FolderLock() {
  // Closing lets the lock go.
  if (fd_ >= 0) ::close(fd_);
}

std::string FolderLock::Busy() const {
  return "another copy of Gridon has held " + file_.string() + " for too long";
}

}  // namespace gridon
