// The Edit menu: undo and redo, hints, pencil marks, and the puzzle on the clipboard.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <functional>

namespace gridon {

// What the Edit menu's items run.
struct EditCommands {
  std::function<void()> Undo;
  std::function<void()> Redo;
  std::function<void(bool)> SetPencilMode;
  std::function<void()> CopyPuzzle;
  std::function<void()> PastePuzzle;
  std::function<void()> Hint;
  std::function<void()> BackToLastRightBoard;
  std::function<void()> FillPencilMarks;
};

// Every item is greyed out until there is a game; then Undo and Redo follow the history.
class EditMenu : public QMenu {
 public:
  EditMenu(EditCommands commands, QWidget* parent);

  // There is a game: hints, pencil marks and the clipboard are open.
  void OpenInput();
  // Greys out Undo and Redo when there is nothing to take back or do again.
  void FollowHistory(bool canUndo, bool canRedo);
  // While a puzzle is being entered there is no solution to hint from or go back to: Hint and
  // Back to Last Right Board are greyed out, and their tooltips say why.
  void FollowEntry(bool inputOpen, bool entering);

 private:
  QAction* AddItem(const QString& text, const QString& name, const QList<QKeySequence>& keys);

  const EditCommands commands_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* pencilMarks_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
  QAction* hint_ = nullptr;
  QAction* backToRight_ = nullptr;
  QAction* fillMarks_ = nullptr;
};

}  // namespace gridon
