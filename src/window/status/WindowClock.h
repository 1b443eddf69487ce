// The game's time as the window shows it: its label in the menu bar's corner, and the window
// and the covers of the board it watches.
#pragma once

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "player/GameClock.h"
#include "window/status/ClockLabel.h"

namespace gridon {

// The time counts while play is open and the player can see the board: not while the window is
// hidden or minimised, nor while the notice panel covers the board. It follows the window's and
// the panel's showing and hiding by itself; play it is told. The window owns it as a member, so
// it goes before the window's children.
class WindowClock : public QObject {
 public:
  // Puts the label in the corner of `window`'s menu bar, where the window and the drawing area
  // keep their sizes. `cover` is the panel that hides the board while it shows.
  WindowClock(GameClock& time, QMainWindow& window, QWidget& cover);
  ~WindowClock() override;

  WindowClock(const WindowClock&) = delete;
  WindowClock& operator=(const WindowClock&) = delete;

  const GameClock& Time() const { return time_; }
  ClockLabel& Label() { return *label_; }

  // Another cover of the board, such as the pause: the time stands still while it shows.
  void AddCover(QWidget& cover);

  // The window, the notice or a cover was shown or hidden, or the time was set afresh: the
  // clock counts only while the board is seen, and the label shows it.
  void FollowSight();
  // Play opened or closed (the verdict stops the time at that moment); the label shows it.
  void FollowPlay(bool playOpen);
  // The same, without touching the label: for the verdict's own drawing.
  void SetPlayOpen(bool playOpen) { time_.SetPlayOpen(playOpen); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GameClock& time_;
  QMainWindow& window_;
  QWidget& cover_;
  std::vector<QWidget*> moreCovers_;
  QPointer<ClockLabel> label_;
};

}  // namespace gridon
