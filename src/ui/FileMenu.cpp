// The File menu's items, their keys, the Difficulty check mark and when items are greyed out.
#include "ui/FileMenu.h"

#include <QKeySequence>
#include <utility>

namespace gridon {

// Every command goes through the commands_ copy, so each lambda reaches commands_ through this
// menu. All items start greyed out, and OpenInput turns most of them on.
FileMenu::FileMenu(FileCommands commands, QWidget* parent)
    : QMenu(QStringLiteral("&File"), parent), commands_(std::move(commands)) {
  setObjectName(QStringLiteral("File"));
  new_ = addAction(QStringLiteral("New Puzzle"));
  new_->setObjectName(QStringLiteral("New"));
  new_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(new_, &QAction::triggered, this, [this] { commands_.NewPuzzle(); });
  // Resume has no shortcut, and OpenInput does not turn it on: only EnableResume does.
  resume_ = addAction(QStringLiteral("&Resume Last Game"));
  resume_->setObjectName(QStringLiteral("Resume"));
  connect(resume_, &QAction::triggered, this, [this] { commands_.ResumeLastGame(); });

  QMenu* difficulty = addMenu(QStringLiteral("Difficulty"));
  difficulty->setObjectName(QStringLiteral("NC"));
  for (int clues = kFewestDifficultyGivens; clues <= kMostDifficultyGivens; ++clues) {
    QAction* item = difficulty->addAction(QStringLiteral("%1 Clues").arg(clues));
    item->setObjectName(QStringLiteral("NewClues%1").arg(clues));
    item->setCheckable(true);
    // Only the item with the most givens starts checked. The items share no action group, so
    // triggering one flips only its own mark. CheckOnly is what leaves exactly one item checked.
    item->setChecked(clues == kMostDifficultyGivens);
    connect(item, &QAction::triggered, this, [this, clues] { commands_.ChooseClues(clues); });
    // The item for kFewestDifficultyGivens sits at index 0, so clues minus kFewestDifficultyGivens
    // is the slot.
    newClues_[static_cast<std::size_t>(clues - kFewestDifficultyGivens)] = item;
  }

  addSeparator();
  print_ = addAction(QStringLiteral("&Print..."));
  print_->setObjectName(QStringLiteral("Print"));
  print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(print_, &QAction::triggered, this, [this] { commands_.PrintGame(); });
  printSheet_ = addAction(QStringLiteral("Print Puzzle &Sheet..."));
  printSheet_->setObjectName(QStringLiteral("PrintSheet"));
  connect(printSheet_, &QAction::triggered, this, [this] { commands_.PrintSheet(); });

  addSeparator();
  QAction* quit = addAction(QStringLiteral("&Quit"));
  quit->setObjectName(QStringLiteral("Quit"));
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quit->setMenuRole(QAction::QuitRole);
  connect(quit, &QAction::triggered, this, [this] { commands_.Quit(); });

  for (QAction* item : {new_, resume_, print_, printSheet_}) item->setEnabled(false);
  for (QAction* item : newClues_) item->setEnabled(false);
}

void FileMenu::OpenInput() {
  // Resume is left as EnableResume last set it.
  for (QAction* item : {new_, print_, printSheet_}) item->setEnabled(true);
  for (QAction* item : newClues_) item->setEnabled(true);
}

void FileMenu::EnableResume(bool enabled) { resume_->setEnabled(enabled); }

bool FileMenu::IsChecked(int clues) const {
  // An out-of-range count answers false instead of reading past the array.
  if (clues < kFewestDifficultyGivens || clues > kMostDifficultyGivens) return false;
  return newClues_[static_cast<std::size_t>(clues - kFewestDifficultyGivens)]->isChecked();
}

int FileMenu::CheckedClues() const {
  // The search runs from the fewest givens up, so the lowest checked count wins when more than one
  // is checked.
  for (int clues = kFewestDifficultyGivens; clues <= kMostDifficultyGivens; ++clues) {
    if (IsChecked(clues)) return clues;
  }
  // With no item checked, for example after the only checked item was triggered again, the most
  // givens is reported.
  return kMostDifficultyGivens;
}

// A count outside the range unchecks every item, and CheckedClues then reports the most givens.
void FileMenu::CheckOnly(int clues) {
  for (int c = kFewestDifficultyGivens; c <= kMostDifficultyGivens; ++c) {
    newClues_[static_cast<std::size_t>(c - kFewestDifficultyGivens)]->setChecked(c == clues);
  }
}

}  // namespace gridon
