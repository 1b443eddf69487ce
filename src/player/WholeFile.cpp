// Writing through a temporary file and a rename or a link; reading with bounded, never blocking
// calls; setting a file aside under a name nothing holds.
#include "player/WholeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

namespace gridon {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// Closes the descriptor it holds when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // 0, or the error of the close.
  int Close() {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// 0, or the error that stopped the write.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Forces the folder's entries to disk, so the rename outlives a power cut. Failing to is no
// fault of the write: the file is complete either way.
void SyncFolder(const std::filesystem::path& folder) {
  const Descriptor fd(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Valid()) ::fsync(fd.Get());
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Why the open file cannot be read whole, or nothing with its bytes in `text`.
std::optional<std::string> ReadOpen(int fd, std::uintmax_t most, std::string_view kind,
                                    std::string& text) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return "it cannot be examined: " + Reason(errno);
  if (!S_ISREG(status.st_mode)) {
    const std::string type = KindOf(status.st_mode);
    return type == "not a regular file" ? type : "it is " + type + ", not a file";
  }
  if (static_cast<std::uintmax_t>(status.st_size) > most) {
    return "it is " + std::to_string(status.st_size) + " bytes long, far more than " +
           std::string(kind) + " (at most " + std::to_string(most) + ")";
  }
  // One byte more than allowed tells a file that grew since fstat.
  std::vector<char> buffer(most + 1);
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t got = ::read(fd, buffer.data() + filled, buffer.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return "it cannot be read: " + Reason(errno);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled > most) {
    return "it is longer than " + std::string(kind) + " can be (at most " + std::to_string(most) +
           " bytes)";
  }
  text.assign(buffer.data(), filled);
  return std::nullopt;
}

std::filesystem::path NumberedAside(const std::filesystem::path& aside, int n) {
  if (n == 1) return aside;
  std::filesystem::path name = aside;
  name += '.';
  name += std::to_string(n);
  return name;
}

// Far more than any folder of ours holds; past it something else fills the folder.
constexpr int kMostAsideNumbers = 1000;

}  // namespace

WholeFileWrite WriteWholeFile(const std::filesystem::path& file, std::string_view bytes,
                              Placing placing) {
  const std::filesystem::path folder = file.parent_path();
  std::error_code error;
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, error);
    if (error) return {error.value(), "its folder cannot be made (" + error.message() + ")"};
  }
  std::string pattern = file.string() + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Descriptor fd(::mkstemp(name.data()));
  if (!fd.Valid()) {
    const int fault = errno;
    return {fault, "no temporary file can be made beside it (" + Reason(fault) + ")"};
  }
  const std::filesystem::path temporary(name.data());
  // Held until the file has its name, so that a start-up clearing away what killed writes left
  // behind passes this one by.
  ::flock(fd.Get(), LOCK_EX);
  int fault = WriteAll(fd.Get(), bytes);
  if (fault == 0 && ::fsync(fd.Get()) != 0) fault = errno;
  if (fault == 0) {
    if (placing == Placing::Replace) {
      if (::rename(temporary.c_str(), file.c_str()) != 0) fault = errno;
    } else if (::link(temporary.c_str(), file.c_str()) != 0) {
      fault = errno;
    }
  }
  // A failed rename leaves the temporary file, a link always does.
  if (fault != 0 || placing == Placing::New) ::unlink(temporary.c_str());
  const int closeFault = fd.Close();
  if (fault == 0) fault = closeFault;
  if (fault != 0) return {fault, Reason(fault)};
  SyncFolder(folder);
  return {};
}

BoundedRead ReadBoundedFile(const std::filesystem::path& file, std::uintmax_t most,
                            std::string_view kind) {
  BoundedRead read;
  // Non-blocking, so a FIFO put in the file's place opens at once instead of waiting for a
  // writer; it is then refused as no regular file. Regular files ignore the flag.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.Valid()) {
    if (errno == ENOENT || errno == ENOTDIR) {
      read.Missing = true;
    } else {
      read.Forbidden = errno == EACCES;
      read.Fault = "it cannot be opened: " + Reason(errno);
    }
    return read;
  }
  if (auto fault = ReadOpen(fd.Get(), most, kind, read.Text)) {
    read.Text.clear();
    read.Fault = std::move(*fault);
  }
  return read;
}

std::filesystem::path MoveAsideWithoutReplacing(const std::filesystem::path& file,
                                                const std::filesystem::path& aside, int& error) {
  for (int n = 1; n <= kMostAsideNumbers; ++n) {
    const std::filesystem::path name = NumberedAside(aside, n);
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
      return name;
    }
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system without a rename that refuses to replace: a link refuses as well, and
      // the file stands under one name or the other at every moment.
      if (::link(file.c_str(), name.c_str()) == 0) {
        ::unlink(file.c_str());
        return name;
      }
    }
    if (errno != EEXIST) {
      error = errno;
      return {};
    }
  }
  error = EEXIST;
  return {};
}

std::filesystem::path WriteAsideWithoutReplacing(const std::filesystem::path& aside,
                                                 std::string_view bytes, int& error) {
  for (int n = 1; n <= kMostAsideNumbers; ++n) {
    const std::filesystem::path name = NumberedAside(aside, n);
    const WholeFileWrite written = WriteWholeFile(name, bytes, Placing::New);
    if (written.Fault == 0) return name;
    if (written.Fault != EEXIST) {
      error = written.Fault;
      return {};
    }
  }
  error = EEXIST;
  return {};
}

}  // namespace gridon
