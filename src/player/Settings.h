// The player's choices kept between runs: the comfort options in options.ini, as earlier
// versions wrote it, and the level in the `level` file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "solver/Levels.h"

namespace gridon {

// Every option is off (and the zoom 100 %) unless the player has switched it on, so that the
// game as designed is what a new player meets.
struct ComfortOptions {
  int ZoomPercent = 100;
  bool ShowClashes = false;
  bool HighlightMatching = false;
  bool RemoveMarksOnEntry = false;

  friend bool operator==(const ComfortOptions&, const ComfortOptions&) = default;
};

// The zoom levels View > Zoom offers, smallest first.
inline constexpr int kZoomLevels[] = {100, 150, 200};

// The remembered level's file text ("level any", "level 3") and back; Ungraded for "Any Level"
// and for any text that is not one of them.
std::string LevelChoiceText(Level level);
Level LevelChoiceFromText(const std::string& text);

// Reads a settings file only when it is a regular file of a sane size, without waiting on a
// FIFO; anything missing, damaged or out of range reads as the default. Each change writes only
// its own key into the file as it stands on disk then (another copy of the game may have written
// its own since), through a temporary file renamed over it. A failed write is returned as a
// sentence for the window to show; the change still holds for this run.
class Settings {
 public:
  // `configFolder` holds options.ini; `dataFolder` holds the level. An empty folder keeps
  // nothing: the defaults, and no file written.
  void KeepOptionsIn(std::filesystem::path configFolder);
  void KeepLevelIn(std::filesystem::path dataFolder);

  const ComfortOptions& Options() const { return options_; }
  Level ChosenLevel() const { return level_; }

  std::optional<std::string> SetZoomPercent(int percent);
  std::optional<std::string> SetShowClashes(bool on);
  std::optional<std::string> SetHighlightMatching(bool on);
  std::optional<std::string> SetRemoveMarksOnEntry(bool on);
  std::optional<std::string> SetLevel(Level level);

 private:
  std::optional<std::string> WriteOption(const std::string& group, const std::string& key,
                                         const std::string& value);

  std::filesystem::path configFolder_;
  std::filesystem::path dataFolder_;
  ComfortOptions options_;
  Level level_ = Level::Ungraded;
};

// The options kept in `folder`'s options.ini (the defaults when there are none).
ComfortOptions ReadComfortOptions(const std::filesystem::path& folder);
// options.ini text with `group`'s `key` set to `value`, every other line as it was.
std::string WithIniValue(const std::string& text, const std::string& group, const std::string& key,
                         const std::string& value);

}  // namespace gridon
