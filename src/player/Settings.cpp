// The settings files: bounded non-blocking reads, one key written at a time, atomically.
#include "player/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

namespace gridon {
namespace {

constexpr const char* kOptionsFileName = "options.ini";
constexpr const char* kLevelFileName = "level";
// Far above anything the game writes (a few hundred bytes); a larger file is not ours.
constexpr off_t kMostSettingsBytes = 64 * 1024;

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// An open descriptor, closed on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }

 private:
  int fd_;
};

// The whole file when it is a regular file of at most kMostSettingsBytes; none otherwise.
// Non-blocking, so a FIFO in the file's place opens at once and is then refused.
std::optional<std::string> ReadSettingsFile(const std::filesystem::path& file) {
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.Valid()) return std::nullopt;
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_size > kMostSettingsBytes) {
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  while (text.size() <= static_cast<std::size_t>(kMostSettingsBytes)) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return text;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  // It grew while read.
  return std::nullopt;
}

std::string Reason(int error) { return std::strerror(error); }

// Writes `text` into `file` through a temporary file in its folder, renamed over it once
// complete and on disk. The folder is made when missing.
std::optional<std::string> WriteSettingsFile(const std::filesystem::path& file,
                                             const std::string& text) {
  const std::string failed = "Options not saved: " + file.string() + ": ";
  std::error_code madeError;
  std::filesystem::create_directories(file.parent_path(), madeError);
  if (madeError) return failed + madeError.message();
  std::string temporary = file.string() + ".XXXXXX";
  const Descriptor fd(::mkstemp(temporary.data()));
  if (!fd.Valid()) return failed + Reason(errno);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t put = ::write(fd.Get(), text.data() + written, text.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      const int error = put < 0 ? errno : ENOSPC;
      ::unlink(temporary.c_str());
      return failed + Reason(error);
    }
    written += static_cast<std::size_t>(put);
  }
  if (::fchmod(fd.Get(), 0644) != 0 || ::fsync(fd.Get()) != 0 ||
      ::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return failed + Reason(error);
  }
  return std::nullopt;
}

// Held while one copy of the game reads, changes and writes a settings file, so that another
// copy's change in between is not written over. Without it (a folder that cannot be opened)
// the write goes ahead all the same.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_.Valid()) ::flock(fd_.Get(), LOCK_EX);
  }

 private:
  Descriptor fd_;
};

// INI groups and keys as QSettings wrote them: "[View]" then "Zoom=150".
std::optional<std::string> IniValue(const std::string& text, const std::string& group,
                                    const std::string& key) {
  std::istringstream lines(text);
  std::string line;
  std::string current;
  while (std::getline(lines, line)) {
    const std::string trimmed = Trimmed(line);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
      current = Trimmed(trimmed.substr(1, trimmed.size() - 2));
      continue;
    }
    const auto equals = trimmed.find('=');
    if (current != group || equals == std::string::npos) continue;
    if (Trimmed(trimmed.substr(0, equals)) != key) continue;
    std::string value = Trimmed(trimmed.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return std::nullopt;
}

bool IsZoomLevel(int percent) {
  return std::find(std::begin(kZoomLevels), std::end(kZoomLevels), percent) !=
         std::end(kZoomLevels);
}

std::optional<int> Whole(const std::string& text) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

const char* Flag(bool on) { return on ? "true" : "false"; }

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

std::string LevelChoiceText(Level level) {
  if (level == Level::Ungraded) return "level any\n";
  return "level " + std::to_string(static_cast<int>(level)) + "\n";
}

Level LevelChoiceFromText(const std::string& text) {
  for (int n = 1; n <= kLevelCount; ++n) {
    if (Trimmed(text) == Trimmed(LevelChoiceText(static_cast<Level>(n)))) {
      return static_cast<Level>(n);
    }
  }
  return Level::Ungraded;
}

ComfortOptions ReadComfortOptions(const std::filesystem::path& folder) {
  ComfortOptions options;
  if (folder.empty()) return options;
  const auto text = ReadSettingsFile(folder / kOptionsFileName);
  if (!text) return options;
  const auto flag = [&text](const char* group, const char* key) {
    return IniValue(*text, group, key) == "true";
  };
  if (const auto zoom = IniValue(*text, "View", "Zoom")) {
    const auto percent = Whole(*zoom);
    if (percent && IsZoomLevel(*percent)) options.ZoomPercent = *percent;
  }
  options.ShowClashes = flag("View", "ShowClashes");
  options.HighlightMatching = flag("View", "HighlightMatchingDigits");
  options.RemoveMarksOnEntry = flag("Edit", "RemoveMarksOnEntry");
  return options;
}

std::string WithIniValue(const std::string& text, const std::string& group, const std::string& key,
                         const std::string& value) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::string setting = key + "=" + value;
  std::string current;
  // Where the key goes when the group lacks it: after the group's last line that is not blank.
  std::size_t groupEnd = std::string::npos;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string trimmed = Trimmed(lines[i]);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
      current = Trimmed(trimmed.substr(1, trimmed.size() - 2));
      if (current == group) groupEnd = i + 1;
      continue;
    }
    if (current != group) continue;
    const auto equals = trimmed.find('=');
    if (equals != std::string::npos && Trimmed(trimmed.substr(0, equals)) == key) {
      lines[i] = setting;
      return Joined(lines);
    }
    if (!trimmed.empty()) groupEnd = i + 1;
  }
  if (groupEnd != std::string::npos) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(groupEnd), setting);
  } else {
    if (!lines.empty() && !Trimmed(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + group + "]");
    lines.push_back(setting);
  }
  return Joined(lines);
}

void Settings::KeepOptionsIn(std::filesystem::path configFolder) {
  configFolder_ = std::move(configFolder);
  options_ = ReadComfortOptions(configFolder_);
}

void Settings::KeepLevelIn(std::filesystem::path dataFolder) {
  dataFolder_ = std::move(dataFolder);
  level_ = Level::Ungraded;
  if (dataFolder_.empty()) return;
  if (const auto text = ReadSettingsFile(dataFolder_ / kLevelFileName)) {
    level_ = LevelChoiceFromText(*text);
  }
}

std::optional<std::string> Settings::SetZoomPercent(int percent) {
  options_.ZoomPercent = percent;
  return WriteOption("View", "Zoom", std::to_string(percent));
}

std::optional<std::string> Settings::SetShowClashes(bool on) {
  options_.ShowClashes = on;
  return WriteOption("View", "ShowClashes", Flag(on));
}

std::optional<std::string> Settings::SetHighlightMatching(bool on) {
  options_.HighlightMatching = on;
  return WriteOption("View", "HighlightMatchingDigits", Flag(on));
}

std::optional<std::string> Settings::SetRemoveMarksOnEntry(bool on) {
  options_.RemoveMarksOnEntry = on;
  return WriteOption("Edit", "RemoveMarksOnEntry", Flag(on));
}

std::optional<std::string> Settings::SetLevel(Level level) {
  level_ = level;
  if (dataFolder_.empty()) return std::nullopt;
  return WriteSettingsFile(dataFolder_ / kLevelFileName, LevelChoiceText(level));
}

std::optional<std::string> Settings::WriteOption(const std::string& group, const std::string& key,
                                                 const std::string& value) {
  if (configFolder_.empty()) return std::nullopt;
  std::error_code madeError;
  std::filesystem::create_directories(configFolder_, madeError);
  const FolderLock lock(configFolder_);
  const std::filesystem::path file = configFolder_ / kOptionsFileName;
  // A file that cannot be read as settings (damaged, too large, no regular file) is replaced.
  const std::string onDisk = ReadSettingsFile(file).value_or("");
  return WriteSettingsFile(file, WithIniValue(onDisk, group, key, value));
}

}  // namespace gridon
