// The comfort options as the window follows them: kept in the settings, shown in the View and
// Edit menus, drawn by the board's accents, obeyed by the tools, and the zoom applied.
#pragma once

#include <QAction>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>

#include "board/BoardAccents.h"
#include "player/PlayerTools.h"
#include "player/Settings.h"
#include "window/status/SaveStatus.h"
#include "window/view/BoardView.h"

namespace gridon {

// A change that could not be written still holds for the run; the failure shows beside the
// clock as a failed save does, and is said once on standard error.
class ComfortControl {
 public:
  ComfortControl(Settings& settings, BoardAccents& accents, PlayerTools& tools, QWidget& window,
                 BoardView& view, SaveStatus& status)
      : settings_(settings),
        accents_(accents),
        tools_(tools),
        window_(window),
        view_(view),
        status_(status) {}

  const ComfortOptions& Options() const { return settings_.Options(); }

  // Starts with the options kept in `folder`, and keeps every later change there.
  void RememberIn(std::filesystem::path folder);

  void SetZoomPercent(int percent);
  void SetShowClashes(bool on) { Changed(settings_.SetShowClashes(on)); }
  void SetHighlightMatching(bool on) { Changed(settings_.SetHighlightMatching(on)); }
  void SetRemoveMarksOnEntry(bool on) { Changed(settings_.SetRemoveMarksOnEntry(on)); }
  // File > Level: kept beside the games.
  void SetLevel(Level level) { ShowFault(settings_.SetLevel(level)); }

  // View > Zoom: the drawing area and its controls at the kept level, the window with them.
  void ApplyZoom();

 private:
  void Changed(const std::optional<std::string>& fault);
  void ShowFault(const std::optional<std::string>& fault);
  // The accents and the tools follow the options as they stand.
  void Follow();

  Settings& settings_;
  BoardAccents& accents_;
  PlayerTools& tools_;
  QWidget& window_;
  BoardView& view_;
  SaveStatus& status_;
};

}  // namespace gridon
