// The user's data and config folders.
#include "window/startup/UserDataFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace gridon {
namespace {

// The folder an XDG variable names when it holds an absolute path, else `fallback` under home.
std::filesystem::path BaseFolder(const char* variable, const std::filesystem::path& fallback) {
  std::filesystem::path base = qgetenv(variable).toStdString();
  if (base.empty() || base.is_relative()) {
    base = std::filesystem::path(QFile::encodeName(QDir::homePath()).toStdString()) / fallback;
  }
  return base;
}

}  // namespace

std::filesystem::path UserDataFolder(const std::string& programName) {
  return BaseFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share") / programName;
}

std::filesystem::path UserConfigFolder(const std::string& programName) {
  return BaseFolder("XDG_CONFIG_HOME", ".config") / programName;
}

}  // namespace gridon
