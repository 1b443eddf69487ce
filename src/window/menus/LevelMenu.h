// File > "Level": "Any Level" or one of the five levels for New Puzzle and the Difficulty items
// to deal.
#pragma once

#include <QAction>
#include <QMenu>
#include <array>
#include <functional>

#include "solver/Levels.h"

namespace gridon {

// Exactly one item is checked, "Any Level" until the player picks another. Picking one deals
// nothing; it decides the deals that follow, and is told to `picked` (which keeps it).
class LevelMenu : public QMenu {
 public:
  // Stands in `fileMenu` right after `after` (the Difficulty sub-menu).
  LevelMenu(QMenu* fileMenu, QMenu* after, std::function<void(Level)> picked);

  // Level::Ungraded stands for "Any Level".
  Level Checked() const;
  // Checks `level` without telling `picked`: a choice kept from an earlier run.
  void Check(Level level);

 private:
  std::array<QAction*, kLevelCount + 1> items_{};
};

}  // namespace gridon
