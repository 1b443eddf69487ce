// The game's time as the window keeps it.
#include "window/status/WindowClock.h"

#include <QEvent>
#include <QMenuBar>
#include <algorithm>

namespace gridon {

// The label becomes a child of the menu bar and goes into its corner. The window and the notice
// are watched from the start; other covers are added through AddCover.
WindowClock::WindowClock(GameClock& time, QMainWindow& window, QWidget& cover)
    : time_(time), window_(window), cover_(cover), label_(new ClockLabel(time_, window.menuBar())) {
  window.menuBar()->setCornerWidget(label_, Qt::TopRightCorner);
  window.installEventFilter(this);
  cover.installEventFilter(this);
}

// The label reads the clock: it goes first, unless the menu bar took it along already.
WindowClock::~WindowClock() { delete label_.data(); }

void WindowClock::AddCover(QWidget& cover) {
  moreCovers_.push_back(&cover);
  cover.installEventFilter(this);
}

// The label refreshes after the clock learns the new state, so it shows the time as it now stands
// and starts or stops its timer.
void WindowClock::FollowPlay(bool playOpen) {
  time_.SetPlayOpen(playOpen);
  label_->Refresh();
}

bool WindowClock::eventFilter(QObject* watched, QEvent* event) {
  // A change of window state counts only for the window itself, since that is how minimising
  // arrives.
  const bool sight = event->type() == QEvent::Show || event->type() == QEvent::Hide ||
                     (watched == &window_ && event->type() == QEvent::WindowStateChange);
  const bool covers = watched == &cover_ || std::find(moreCovers_.begin(), moreCovers_.end(),
                                                      watched) != moreCovers_.end();
  // Events of anything other than the window and the covers are passed on and ignored.
  if (sight && (watched == &window_ || covers)) FollowSight();
  return QObject::eventFilter(watched, event);
}

void WindowClock::FollowSight() {
  // isHidden is a cover's own flag, so a cover that was shown inside a window that is itself
  // hidden still counts as covering.
  const bool uncovered =
      cover_.isHidden() && std::all_of(moreCovers_.begin(), moreCovers_.end(),
                                       [](const QWidget* cover) { return cover->isHidden(); });
  // For example, the window is shown and not minimised and the pause is hidden, but the notice is
  // shown: the board is not seen, and the time stands still.
  time_.SetSeen(window_.isVisible() && !window_.isMinimized() && uncovered);
  label_->Refresh();
}

}  // namespace gridon
