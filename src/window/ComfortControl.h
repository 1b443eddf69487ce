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
#include "window/view/BoardFrame.h"
#include "window/view/BoardView.h"

namespace gridon {

// A change that could not be written still holds for the run; the failure shows beside the
// clock as a failed save does, and is said once on standard error.
class ComfortControl {
 public:
  ComfortControl(Settings& settings, BoardAccents& accents, PlayerTools& tools, QWidget& window,
                 BoardFrame& frame, BoardView& view, SaveStatus& status)
      : settings_(settings),
        accents_(accents),
        tools_(tools),
        window_(window),
        frame_(frame),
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

  // The window was dragged to a size that fits the board at `eighths`: the board at that scale,
  // kept for the next run.
  void DragTo(int eighths);
  // At start-up: the drawing area and its controls at the kept scale, the window with them.
  void ApplyZoom();

 private:
  void Changed(const std::optional<std::string>& fault);
  void ShowFault(const std::optional<std::string>& fault);
  // The accents and the tools follow the options as they stand.
  void Follow();
  // The drawing area and its controls at `eighths`, through the same scaled surface a screen of
  // that scale uses.
  void ApplyScale(int eighths);
  // The window takes the size of the scale in force, moving up or left as far as it must to stay
  // inside the screen's available area.
  void FitWindow();

  Settings& settings_;
  BoardAccents& accents_;
  PlayerTools& tools_;
  QWidget& window_;
  BoardFrame& frame_;
  BoardView& view_;
  SaveStatus& status_;
};

}  // namespace gridon
