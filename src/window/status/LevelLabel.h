// The level of the game on the board, beside the clock in the menu bar's corner.
#pragma once

#include <QLabel>
#include <QMenuBar>
#include <QPointer>

#include "solver/Levels.h"

namespace gridon {

// A label of the menu bar that keeps itself just left of the bar's corner widget (the clock),
// on its line and in its height, or at the bar's right end while the clock is hidden; the menu
// bar and the window keep their sizes. Shows nothing until the game on the board is graded.
class LevelLabel : public QLabel {
 public:
  explicit LevelLabel(QMenuBar* menuBar);

  // Level::Ungraded shows nothing.
  void ShowLevel(Level level);
  Level Shown() const { return level_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  QMenuBar* menuBar_;
  QPointer<QWidget> corner_;
  Level level_ = Level::Ungraded;
};

}  // namespace gridon
