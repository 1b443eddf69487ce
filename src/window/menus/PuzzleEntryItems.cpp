// The File menu's items for a puzzle entered by hand.
#include "window/menus/PuzzleEntryItems.h"

#include <QMessageBox>

namespace gridon {

PuzzleEntryItems AddPuzzleEntryItems(QMenu& file, const std::function<void()>& enter,
                                     const std::function<void()>& start) {
  PuzzleEntryItems items;
  // Both actions are children of the File menu, which owns and deletes them.
  items.Enter = new QAction(QStringLiteral("&Enter Puzzle"), &file);
  items.Enter->setObjectName(QStringLiteral("EnterPuzzle"));
  items.Start = new QAction(QStringLiteral("S&tart Puzzle"), &file);
  items.Start->setObjectName(QStringLiteral("StartPuzzle"));
  QObject::connect(items.Enter, &QAction::triggered, &file, enter);
  QObject::connect(items.Start, &QAction::triggered, &file, start);
  const QList<QAction*> existing = file.actions();
  QAction* before = nullptr;
  // The loop finds the item right after "New"; if "New" is last or absent, `before` stays null and
  // the items are appended.
  for (qsizetype k = 0; k + 1 < existing.size(); ++k) {
    if (existing[k]->objectName() == QStringLiteral("New")) before = existing[k + 1];
  }
  // Enter and Start each go before the same item, so they keep their order: New, Enter, Start.
  for (QAction* item : {items.Enter, items.Start}) {
    // They start greyed out; the caller enables them through the returned pointers.
    item->setEnabled(false);
    file.insertAction(before, item);
  }
  return items;
}

void SayPuzzleCannotStart(QWidget* window, const std::string& message) {
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Start Puzzle"),
                              QString::fromStdString(message), QMessageBox::Ok, window);
  box->setObjectName(QStringLiteral("StartRefused"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  // open() returns at once, and WA_DeleteOnClose frees the box when the player closes it.
  box->open();
}

}  // namespace gridon
