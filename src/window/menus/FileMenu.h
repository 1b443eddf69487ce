// The File menu: New Puzzle, Resume Last Game, Recent Games, the Difficulty sub-menu, printing
// and Quit.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "core/GameConstants.h"

namespace gridon {

// What the File menu's items run.
struct FileCommands {
  std::function<void()> NewPuzzle;
  std::function<void()> ResumeLastGame;
  // The kept game at `index` of Recent Games, newest first.
  std::function<void(std::size_t index)> ResumeKeptGame;
  // After the item has moved the check mark to itself.
  std::function<void(int clues)> ChooseClues;
  std::function<void()> PrintGame;
  std::function<void()> PrintSheet;
  std::function<void()> Quit;
};

// One item of Recent Games.
struct RecentGameItem {
  QString Name;
  // Greyed out while its game is the one on the board.
  bool Enabled = true;
};

// New Puzzle, the Difficulty items and printing are greyed out until there is a library to deal
// from; Resume Last Game and Recent Games until a kept game is found. Exactly one Difficulty item
// is checked, "36 Clues" as the window is designed; the check mark is not kept between runs.
class FileMenu : public QMenu {
 public:
  FileMenu(FileCommands commands, QWidget* parent);

  // There is a library: dealing and printing are open.
  void OpenInput();
  void EnableResume(bool enabled);
  // The kept games, newest first; at most kMostRecentGames are shown.
  void ShowRecentGames(const std::vector<RecentGameItem>& games);

  static constexpr std::size_t kMostRecentGames = 5;

  bool IsChecked(int clues) const;
  // The checked item's number of givens.
  int CheckedClues() const;
  // Moves the check mark to `clues`'s item without dealing.
  void CheckOnly(int clues);

 private:
  QAction* AddItem(const QString& text, const QString& name, const std::function<void()>& command,
                   const QKeySequence& key = {});

  static constexpr std::size_t kDifficulties = kMostDifficultyGivens - kFewestDifficultyGivens + 1;

  const FileCommands commands_;
  QAction* new_ = nullptr;
  QAction* resume_ = nullptr;
  QMenu* recent_ = nullptr;
  std::array<QAction*, kMostRecentGames> recentGames_{};
  std::array<QAction*, kDifficulties> newClues_{};
  QAction* print_ = nullptr;
  QAction* printSheet_ = nullptr;
};

}  // namespace gridon
