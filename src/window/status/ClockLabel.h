// The game's clock in the menu bar's corner: a label and one timer.
#pragma once

#include <QLabel>
#include <QTimer>

#include "player/GameClock.h"

namespace gridon {

// Shows the clock's time and wakes only when the shown time is due to change: at most once a
// second while the clock runs and the label is on screen, never otherwise.
class ClockLabel : public QLabel {
 public:
  ClockLabel(const GameClock& clock, QWidget* parent = nullptr);

  // Shows the time now and sets the next wake-up, if any.
  void Refresh();

  // As wide as the longest time ("hh:mm:ss" in the widest digits) from the start: the menu bar
  // lays out its corner only when it changes size, never when the text grows.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  const GameClock& clock_;
  QTimer timer_;
};

}  // namespace gridon
