// The comfort options in a small settings file in the user's config folder.
#include "window/ComfortOptions.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <algorithm>
#include <system_error>

namespace gridon {
namespace {

constexpr const char* kFileName = "options.ini";

QString SettingsPath(const std::filesystem::path& folder) {
  // The path is folder/options.ini, turned into a QString by QFile's file-name decoding.
  return QFile::decodeName(QByteArray::fromStdString((folder / kFileName).string()));
}

bool IsZoomLevel(int percent) {
  return std::find(std::begin(kZoomLevels), std::end(kZoomLevels), percent) !=
         std::end(kZoomLevels);
}

}  // namespace

ComfortOptions ReadComfortOptions(const std::filesystem::path& folder) {
  ComfortOptions options;
  // With no folder, or a settings file that cannot be read, the defaults stand.
  if (folder.empty()) return options;
  const QSettings settings(SettingsPath(folder), QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return options;
  const auto flag = [&settings](const char* key) {
    // Only the exact text "true" counts as on: a missing key or any other text reads as off.
    return settings.value(QString::fromLatin1(key)).toString() == QStringLiteral("true");
  };
  bool isNumber = false;
  const int zoom = settings.value(QStringLiteral("View/Zoom")).toInt(&isNumber);
  // A zoom that is not a number or not on the kZoomLevels list leaves the default zoom.
  if (isNumber && IsZoomLevel(zoom)) options.ZoomPercent = zoom;
  options.ShowClashes = flag("View/ShowClashes");
  options.HighlightMatching = flag("View/HighlightMatchingDigits");
  options.RemoveMarksOnEntry = flag("Edit/RemoveMarksOnEntry");
  return options;
}

bool WriteComfortOptions(const std::filesystem::path& folder, const ComfortOptions& options) {
  // An empty folder writes nothing and reports failure.
  if (folder.empty()) return false;
  std::error_code error;
  // The error_code form of create_directories reports a failure without throwing.
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  QSettings settings(SettingsPath(folder), QSettings::IniFormat);
  const auto text = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
  settings.setValue(QStringLiteral("View/Zoom"), options.ZoomPercent);
  settings.setValue(QStringLiteral("View/ShowClashes"), text(options.ShowClashes));
  settings.setValue(QStringLiteral("View/HighlightMatchingDigits"),
                    text(options.HighlightMatching));
  settings.setValue(QStringLiteral("Edit/RemoveMarksOnEntry"), text(options.RemoveMarksOnEntry));
  // sync writes the file now, so status reflects this write's outcome.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace gridon
