// The Edit menu's items, their keys, and when they are greyed out.
#include "window/menus/EditMenu.h"

#include <QKeySequence>
#include <utility>

namespace gridon {

// Each item's lambda calls through commands_, with the menu as the connection's context, so the
// calls end when the menu is destroyed.
EditMenu::EditMenu(EditCommands commands, QWidget* parent)
    : QMenu(QStringLiteral("&Edit"), parent), commands_(std::move(commands)) {
  setObjectName(QStringLiteral("Edit"));
  // Undo and Redo start greyed out like every item; OpenInput never enables them, only
  // FollowHistory does.
  undo_ = AddItem(QStringLiteral("&Undo"), QStringLiteral("Undo"), {Qt::CTRL | Qt::Key_Z});
  connect(undo_, &QAction::triggered, this, [this] { commands_.Undo(); });
  // Redo has two shortcuts on one action, and either one triggers it.
  redo_ = AddItem(QStringLiteral("&Redo"), QStringLiteral("Redo"),
                  {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
  connect(redo_, &QAction::triggered, this, [this] { commands_.Redo(); });

  addSeparator();
  hint_ = AddItem(QStringLiteral("&Hint"), QStringLiteral("Hint"), {Qt::CTRL | Qt::Key_H});
  connect(hint_, &QAction::triggered, this, [this] { commands_.Hint(); });
  // An empty key list leaves the item with no shortcut; it is reached only through the menu.
  backToRight_ = AddItem(QStringLiteral("&Back to Last Right Board"),
                         QStringLiteral("BackToLastRightBoard"), {});
  connect(backToRight_, &QAction::triggered, this, [this] { commands_.BackToLastRightBoard(); });

  addSeparator();
  pencilMarks_ = AddItem(QStringLiteral("&Pencil Marks"), QStringLiteral("PencilMarks"),
                         {Qt::CTRL | Qt::Key_M});
  // The item connects to toggled rather than triggered, so checking it from code also reaches
  // SetPencilMode, not only a click.
  pencilMarks_->setCheckable(true);
  connect(pencilMarks_, &QAction::toggled, this, [this](bool on) { commands_.SetPencilMode(on); });
  fillMarks_ = AddItem(QStringLiteral("&Fill Pencil Marks"), QStringLiteral("FillPencilMarks"), {});
  connect(fillMarks_, &QAction::triggered, this, [this] { commands_.FillPencilMarks(); });

  addSeparator();
  copy_ =
      AddItem(QStringLiteral("&Copy Puzzle"), QStringLiteral("CopyPuzzle"), {Qt::CTRL | Qt::Key_C});
  connect(copy_, &QAction::triggered, this, [this] { commands_.CopyPuzzle(); });
  paste_ = AddItem(QStringLiteral("&Paste Puzzle"), QStringLiteral("PastePuzzle"),
                   {Qt::CTRL | Qt::Key_V});
  connect(paste_, &QAction::triggered, this, [this] { commands_.PastePuzzle(); });
}

// Greyed out until there is a game.
QAction* EditMenu::AddItem(const QString& text, const QString& name,
                           const QList<QKeySequence>& keys) {
  QAction* item = addAction(text);
  item->setObjectName(name);
  item->setShortcuts(keys);
  item->setEnabled(false);
  return item;
}

void EditMenu::OpenInput() {
  // Undo and Redo are left out on purpose: their state belongs to FollowHistory.
  for (QAction* item : {hint_, backToRight_, pencilMarks_, fillMarks_, copy_, paste_})
    item->setEnabled(true);
}

void EditMenu::FollowEntry(bool inputOpen, bool entering) {
  // The reason text is built only while entering; otherwise it stays empty and is not used.
  const QString why =
      entering ? QStringLiteral("Not while a puzzle is being entered: File > Start Puzzle first")
               : QString();
  for (QAction* item : {hint_, backToRight_}) {
    // Both conditions are needed: FollowEntry(false, false) greys Hint even after OpenInput
    // enabled it.
    item->setEnabled(inputOpen && !entering);
    // Outside an entry the tooltip is the item's text without its mnemonic marker, so "&Hint"
    // becomes "Hint"; text() returns a copy, so remove leaves the item's text alone.
    item->setToolTip(entering ? why : item->text().remove(QLatin1Char('&')));
  }
  // Only then: outside an entry the menu shows no tooltip, as before.
  setToolTipsVisible(entering);
}

void EditMenu::FollowHistory(bool canUndo, bool canRedo) {
  // The two are set independently: after an undo at the start of a game, canUndo is false and
  // canRedo is true.
  undo_->setEnabled(canUndo);
  redo_->setEnabled(canRedo);
}

}  // namespace gridon
