// File > "Level": "Any Level" or one of the five levels for New Puzzle and the Difficulty items
// to deal, remembered between runs.
#pragma once

#include <QAction>
#include <QMenu>
#include <array>
#include <filesystem>

#include "solver/Levels.h"

namespace gridon {

// Exactly one item is checked, "Any Level" until the player picks another. Picking one deals
// nothing; it decides the deals that follow. Remembered in a small file of the folder the game
// keeps its games in, once the window is told that folder; without one it lasts for the run.
class LevelMenu : public QMenu {
 public:
  // Stands in `fileMenu` right after `after` (the Difficulty sub-menu).
  LevelMenu(QMenu* fileMenu, QMenu* after);

  // Reads the level remembered in `folder`, and remembers every later pick there.
  void RememberIn(std::filesystem::path folder);

  // Level::Ungraded stands for "Any Level".
  Level Checked() const;
  void Check(Level level);

 private:
  std::filesystem::path File() const;
  void Remember() const;

  std::array<QAction*, kLevelCount + 1> items_{};
  std::filesystem::path folder_;
};

// The remembered level's file text ("level any", "level 3") and back; Ungraded for "Any Level"
// and for any text that is not one of them.
QByteArray LevelChoiceText(Level level);
Level LevelChoiceFromText(const QByteArray& text);

}  // namespace gridon
