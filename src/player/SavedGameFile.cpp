// Writing the saved game through a temporary file and a rename; reading it with bounded, never
// blocking system calls.
#include "player/SavedGameFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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
// fault of the save: the file is complete either way.
void SyncFolder(const std::filesystem::path& folder) {
  const Descriptor fd(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Valid()) ::fsync(fd.Get());
}

std::string WriteFault(const std::filesystem::path& file, const std::string& reason) {
  return "The game could not be saved to " + file.string() + ": " + reason + ".";
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Why the file cannot be a saved game, or nothing with its bytes in `text`.
std::optional<std::string> ReadBounded(int fd, std::string& text) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return "it cannot be examined: " + Reason(errno);
  if (!S_ISREG(status.st_mode)) {
    const std::string kind = KindOf(status.st_mode);
    return kind == "not a regular file" ? kind : "it is " + kind + ", not a file";
  }
  if (static_cast<std::uint64_t>(status.st_size) > kMostSavedGameBytes) {
    return "it is " + std::to_string(status.st_size) +
           " bytes long, far more than a saved game (at most " +
           std::to_string(kMostSavedGameBytes) + ")";
  }
  // One byte more than allowed tells a file that grew since fstat.
  std::vector<char> buffer(kMostSavedGameBytes + 1);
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
  if (filled > kMostSavedGameBytes) {
    return "it is longer than a saved game can be (at most " + std::to_string(kMostSavedGameBytes) +
           " bytes)";
  }
  text.assign(buffer.data(), filled);
  return std::nullopt;
}

// How a save puts its complete temporary file in place.
enum class Placing {
  // Over whatever `file` held.
  Replace,
  // Only where nothing stands yet.
  New,
};

struct WriteResult {
  int Fault = 0;
  std::string Error;
};

WriteResult WriteThrough(const std::filesystem::path& file, const SavedGame& saved,
                         Placing placing) {
  const std::filesystem::path folder = file.parent_path();
  std::error_code error;
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, error);
    if (error) {
      return {error.value(),
              WriteFault(file, "its folder cannot be made (" + error.message() + ")")};
    }
  }
  // A name of its own per save, made by mkstemp, so two copies of the game never share one.
  std::string pattern = file.string() + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Descriptor fd(::mkstemp(name.data()));
  if (!fd.Valid()) {
    const int fault = errno;
    return {fault,
            WriteFault(file, "no temporary file can be made beside it (" + Reason(fault) + ")")};
  }
  const std::filesystem::path temporary(name.data());
  // Held until the file has its name, so that a start-up clearing away what killed saves left
  // behind passes this one by.
  ::flock(fd.Get(), LOCK_EX);
  int fault = WriteAll(fd.Get(), FormatSavedGame(saved));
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
  if (fault != 0) return {fault, WriteFault(file, Reason(fault))};
  SyncFolder(folder);
  return {};
}

bool IsTemporaryLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::optional<std::string> WriteSavedGameFile(const std::filesystem::path& file,
                                              const SavedGame& saved) {
  WriteResult result = WriteThrough(file, saved, Placing::Replace);
  if (result.Fault == 0) return std::nullopt;
  return std::move(result.Error);
}

NewSavedGameFile WriteNewSavedGameFile(const std::filesystem::path& file, const SavedGame& saved) {
  WriteResult result = WriteThrough(file, saved, Placing::New);
  NewSavedGameFile outcome;
  outcome.Written = result.Fault == 0;
  outcome.NameTaken = result.Fault == EEXIST;
  if (!outcome.Written && !outcome.NameTaken) outcome.Error = std::move(result.Error);
  return outcome;
}

bool IsSaveTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& file) {
  const std::string name = candidate.filename().string();
  const std::string prefix = file.filename().string() + ".";
  constexpr std::size_t kLetters = 6;
  if (name.size() != prefix.size() + kLetters || !name.starts_with(prefix)) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    if (!IsTemporaryLetter(name[i])) return false;
  }
  return true;
}

SavedGameLoad ReadSavedGameFile(const std::filesystem::path& file) {
  // Non-blocking, so a FIFO put in the file's place opens at once instead of waiting for a
  // writer; it is then refused as no regular file. Regular files ignore the flag.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  std::optional<std::string> fault;
  std::string text;
  if (!fd.Valid()) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    fault = "it cannot be opened: " + Reason(errno);
  } else {
    fault = ReadBounded(fd.Get(), text);
    fd.Close();
  }
  SavedGameLoad load;
  if (!fault) {
    SavedGameRead read = ParseSavedGame(text);
    if (read.Game) {
      load.Game = std::move(read.Game);
      return load;
    }
    if (read.Newer) {
      load.Newer = true;
      load.Error = "The saved game " + file.string() + " is left as it is: " + read.Error + ".";
      return load;
    }
    fault = std::move(read.Error);
  }
  std::filesystem::path refused = file;
  refused += kRefusedSavedGameSuffix;
  load.Error = "The saved game " + file.string() + " was refused: " + *fault;
  if (::rename(file.c_str(), refused.c_str()) == 0) {
    load.Error += "; it is kept as " + refused.filename().string() + ".";
  } else {
    load.Error +=
        "; it could not be renamed to " + refused.filename().string() + " (" + Reason(errno) + ").";
  }
  return load;
}

}  // namespace gridon
