// The user's data folder.
#include "window/UserDataFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace gridon {

// XDG_DATA_HOME counts only when set and absolute; otherwise the base is the home folder's
// .local/share, in the file system's encoding, with programName appended.
std::filesystem::path UserDataFolder(const std::string& programName) {
  std::filesystem::path base = qgetenv("XDG_DATA_HOME").toStdString();
  if (base.empty() || base.is_relative()) {
    base = std::filesystem::path(QFile::encodeName(QDir::homePath()).toStdString()) / ".local" /
           "share";
  }
  return base / programName;
}

}  // namespace gridon
