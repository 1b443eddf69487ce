// The File menu's items, their keys, the Difficulty check mark and when items are greyed out.
#include "window/menus/FileMenu.h"

#include <QKeySequence>
#include <utility>

namespace gridon {

FileMenu::FileMenu(FileCommands commands, QWidget* parent)
    : QMenu(QStringLiteral("&File"), parent), commands_(std::move(commands)) {
  setObjectName(QStringLiteral("File"));
  // AddItem takes commands_'s own member, which the initialiser list has already filled, and
  // connects it directly.
  new_ = AddItem(QStringLiteral("New Puzzle"), QStringLiteral("New"), commands_.NewPuzzle,
                 Qt::CTRL | Qt::Key_N);
  resume_ = AddItem(QStringLiteral("&Resume Last Game"), QStringLiteral("Resume"),
                    commands_.ResumeLastGame);
  recent_ = addMenu(QStringLiteral("Recent &Games"));
  recent_->setObjectName(QStringLiteral("RecentGames"));
  // There is a fixed set of kMostRecentGames slots, hidden and without text until ShowRecentGames
  // fills them. Each lambda keeps its own index, so slot 0 resumes the newest game.
  for (std::size_t k = 0; k < kMostRecentGames; ++k) {
    QAction* item = recent_->addAction(QString());
    // Object names count from 1 (RecentGame1 to RecentGame5) while k counts from 0.
    item->setObjectName(QStringLiteral("RecentGame%1").arg(k + 1));
    item->setVisible(false);
    connect(item, &QAction::triggered, this, [this, k] { commands_.ResumeKeptGame(k); });
    recentGames_[k] = item;
  }
  recent_->setEnabled(false);

  QMenu* difficulty = addMenu(QStringLiteral("Difficulty"));
  difficulty->setObjectName(QStringLiteral("NC"));
  // There is one checkable item per number of clues, and only kMostDifficultyGivens starts
  // checked. No action group joins these items, so clearing the other check marks is left to
  // CheckOnly.
  for (int clues = kFewestDifficultyGivens; clues <= kMostDifficultyGivens; ++clues) {
    QAction* item = difficulty->addAction(QStringLiteral("%1 Clues").arg(clues));
    item->setObjectName(QStringLiteral("NewClues%1").arg(clues));
    item->setCheckable(true);
    item->setChecked(clues == kMostDifficultyGivens);
    // The lambda connects to triggered, not toggled, so CheckOnly moving the mark from code deals
    // nothing.
    connect(item, &QAction::triggered, this, [this, clues] { commands_.ChooseClues(clues); });
    // Indexes start at the fewest number of clues: kFewestDifficultyGivens goes to slot 0 and
    // kMostDifficultyGivens to slot kDifficulties - 1.
    newClues_[static_cast<std::size_t>(clues - kFewestDifficultyGivens)] = item;
  }

  addSeparator();
  print_ = AddItem(QStringLiteral("&Print..."), QStringLiteral("Print"), commands_.PrintGame,
                   Qt::CTRL | Qt::Key_P);
  printSheet_ = AddItem(QStringLiteral("Print Puzzle &Sheet..."), QStringLiteral("PrintSheet"),
                        commands_.PrintSheet);

  addSeparator();
  // QuitRole lets the platform move Quit into its application menu; Quit is never greyed out.
  AddItem(QStringLiteral("&Quit"), QStringLiteral("Quit"), commands_.Quit, Qt::CTRL | Qt::Key_Q)
      ->setMenuRole(QAction::QuitRole);

  // Resume is greyed out here and later follows EnableResume; the Recent Games sub-menu was greyed
  // out on its own above.
  for (QAction* item : {new_, resume_, print_, printSheet_}) item->setEnabled(false);
  for (QAction* item : newClues_) item->setEnabled(false);
}

QAction* FileMenu::AddItem(const QString& text, const QString& name,
                           const std::function<void()>& command, const QKeySequence& key) {
  QAction* item = addAction(text);
  item->setObjectName(name);
  // When a caller passes no key, the default empty sequence leaves the item without a shortcut.
  item->setShortcut(key);
  connect(item, &QAction::triggered, this, command);
  return item;
}

void FileMenu::OpenInput() {
  // Resume Last Game is not touched here: it depends on a kept game, not on the library.
  for (QAction* item : {new_, print_, printSheet_}) item->setEnabled(true);
  for (QAction* item : newClues_) item->setEnabled(true);
}

void FileMenu::EnableResume(bool enabled) { resume_->setEnabled(enabled); }

void FileMenu::ShowRecentGames(const std::vector<RecentGameItem>& games) {
  for (std::size_t k = 0; k < kMostRecentGames; ++k) {
    QAction* item = recentGames_[k];
    // Games past kMostRecentGames are ignored. Slots past games.size() are hidden but keep their
    // old text and enabled state.
    const bool shown = k < games.size();
    if (shown) {
      item->setText(games[k].Name);
      item->setEnabled(games[k].Enabled);
    }
    item->setVisible(shown);
  }
  // The sub-menu is greyed out only when the list is empty, even if every shown item is disabled.
  recent_->setEnabled(!games.empty());
}

bool FileMenu::IsChecked(int clues) const {
  // A number of clues outside the range is reported as unchecked instead of indexing past the
  // array.
  if (clues < kFewestDifficultyGivens || clues > kMostDifficultyGivens) return false;
  return newClues_[static_cast<std::size_t>(clues - kFewestDifficultyGivens)]->isChecked();
}

int FileMenu::CheckedClues() const {
  for (int clues = kFewestDifficultyGivens; clues <= kMostDifficultyGivens; ++clues) {
    if (IsChecked(clues)) return clues;
  }
  // If no item is checked, the answer falls back to kMostDifficultyGivens, the item checked at
  // start.
  return kMostDifficultyGivens;
}

void FileMenu::CheckOnly(int clues) {
  for (int c = kFewestDifficultyGivens; c <= kMostDifficultyGivens; ++c) {
    // Every item is set, so a `clues` outside the range leaves none checked, and CheckedClues then
    // answers kMostDifficultyGivens.
    newClues_[static_cast<std::size_t>(c - kFewestDifficultyGivens)]->setChecked(c == clues);
  }
}

}  // namespace gridon
