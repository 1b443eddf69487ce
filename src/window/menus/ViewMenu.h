// The View menu: the clock, the zoom, the board's comfort colours and the pause.
#pragma once

#include <QMenu>
#include <array>
#include <functional>

#include "player/Settings.h"

class QAction;

namespace gridon {

// What the View menu's items run.
struct ViewCommands {
  std::function<void(bool)> ShowClock;
  // A zoom level of kZoomLevels, once its item is checked.
  std::function<void(int percent)> Zoom;
  std::function<void(bool)> ShowClashes;
  std::function<void(bool)> HighlightMatching;
  std::function<void()> Pause;
};

// Show Clock is on and lasts for the run; the zoom and the colours start as `options` has them.
// Pause is greyed out until there is a game.
class ViewMenu : public QMenu {
 public:
  ViewMenu(ViewCommands commands, const ComfortOptions& options, QWidget* parent);

  void OpenInput();
  // Checks the items as `options` has them, without running their commands.
  void ShowOptions(const ComfortOptions& options);
  // Ctrl++ and Ctrl+-: the next level up or down, if any.
  void ZoomIn() { StepZoom(+1); }
  void ZoomOut() { StepZoom(-1); }

 private:
  void StepZoom(int step);
  void CheckZoom(std::size_t level);

  const ViewCommands commands_;
  std::array<QAction*, std::size(kZoomLevels)> zoomItems_{};
  QAction* clashes_ = nullptr;
  QAction* matching_ = nullptr;
  QAction* pause_ = nullptr;
};

// Edit > "Remove Marks on Entry", checkable, after the Pencil Marks item of `edit`.
QAction* AddRemoveMarksItem(QMenu& edit, bool on, std::function<void(bool)> command);

}  // namespace gridon
