// Taking and letting go of the data folder's lock.
#include "player/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace gridon {
namespace {

// Short against the time a copy holds the lock (a few milliseconds), long enough not to spin.
constexpr std::chrono::milliseconds kRetryStep{2};

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience)
    : folder_(folder) {
  // The writes that follow would make it anyway.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
  return "another copy of Gridon has held the lock on " + folder_.string() + " for too long";
}

}  // namespace gridon
