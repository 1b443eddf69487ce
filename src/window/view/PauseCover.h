// The plain cover that hides the board while the game is paused.
#pragma once

#include <QWidget>
#include <functional>

namespace gridon {

// Covers the whole drawing area, digit column included, with one plain colour and the word
// "Paused", so nothing of the board can be read while the clock stands still. A click on it
// resumes. Hidden until shown; a screen reader hears "Paused" when it shows.
class PauseCover : public QWidget {
 public:
  explicit PauseCover(QWidget* area);

  std::function<void()> OnClick;

  // Shows the cover over everything on the area and tells assistive technology.
  void Cover();
  // View > Pause: covers the board when `mayCover`, or takes a showing cover away.
  void Toggle(bool mayCover);
  // Whatever the player does next, the board is in sight for it.
  void Resume();
  bool IsPaused() const { return !isHidden(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace gridon
