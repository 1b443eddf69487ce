// The level of the game on the board, beside the clock in the menu bar's corner.
#pragma once

#include <QMenuBar>

#include "solver/Levels.h"
#include "window/status/CornerLabel.h"

namespace gridon {

// Just left of the bar's corner widget (the clock), on its line and in its height, or at the
// bar's right end while the clock is hidden; the menu bar and the window keep their sizes. Shows
// nothing until the game on the board is graded.
class LevelLabel : public CornerLabel {
 public:
  explicit LevelLabel(QMenuBar* menuBar);

  // Level::Ungraded shows nothing.
  void ShowLevel(Level level);
  Level Shown() const { return level_; }

 private:
  void Place() override;

  Level level_ = Level::Ungraded;
};

}  // namespace gridon
