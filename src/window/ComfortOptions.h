// The comfort options a player switches in the View and Edit menus, kept between runs.
#pragma once

#include <filesystem>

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

// The options kept in `folder`; the defaults for anything missing, unreadable or out of range,
// so a damaged file costs the player nothing but the options themselves.
ComfortOptions ReadComfortOptions(const std::filesystem::path& folder);
// Keeps `options` in `folder`, made when missing; false when it cannot be written.
bool WriteComfortOptions(const std::filesystem::path& folder, const ComfortOptions& options);

}  // namespace gridon
