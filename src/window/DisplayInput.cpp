// The window's key preview: every key typed in the window, before the focused control.
#include <QKeyEvent>
#include <QMenuBar>

#include "board/Play.h"
#include "window/Display.h"
#include "window/input/KeyInput.h"

namespace gridon {

bool Display::eventFilter(QObject* watched, QEvent* event) {
  // MyFocus, a line edit, claims Ctrl+Z, Ctrl+C, Ctrl+V and the like for its own editing before
  // any menu shortcut fires; the menus' keys are the game's.
  if (event->type() == QEvent::ShortcutOverride && watched == focusWidget() &&
      watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this &&
      IsMenuShortcut(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  if (event->type() == QEvent::FocusIn && watched == myFocus_) {
    boardTable_->HandFocusToCursorCell();
    // After the board's focus, which would cut it short.
    if (isActiveWindow()) ReadNoticeAloud();
  }
  if (event->type() == QEvent::KeyPress && pauseCover_->IsPaused() && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    // Any key resumes, and does nothing else: the board it would act on was out of sight. A
    // modifier alone is no key yet.
    if (IsModifierKey(static_cast<QKeyEvent*>(event)->key())) return false;
    pauseCover_->Resume();
    return true;
  }
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // A key goes to the focused control first and may then travel up to its parents; preview
    // it once, at that first stop.
    // Keys that steer the menu bar (after Alt was pressed) are the menu's, not the board's.
    QWidget* firstStop = focusWidget() != nullptr ? focusWidget() : this;
    if (widget == firstStop && widget->window() == this && widget != menuBar()) {
      return PreviewKey(static_cast<QKeyEvent*>(event));
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

bool Display::IsMenuShortcut(const QKeyEvent& event) const {
  const QKeySequence typed(event.keyCombination());
  for (const QAction* action : findChildren<QAction*>()) {
    if (action->shortcuts().contains(typed)) return true;
  }
  return false;
}

bool Display::PreviewKey(QKeyEvent* event) {
  // As Continue does, at any time while the panel shows, start-up included; the key goes no
  // further. None of these keys is a digit or an arrow, which act under the panel.
  if (IsNagVisible() && DismissesNotice(event->key(), event->modifiers())) {
    PressContinue();
    return true;
  }
  if (!inputOpen_) return false;
  // Escape takes a showing hint away and goes no further.
  if (hints_.Showing() && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    hints_.Leave();
    return true;
  }
  const KeyInput input = TranslateKey(event->key(), event->modifiers(), event->text());
  if (session_.RefusesEntryDigit(input.CharCode - '0')) return true;
  int charCode = input.CharCode;
  if (input.MarkDigit != 0 || (input.CharCode >= '0' && input.CharCode <= '9')) {
    session_.Board().Narration().CellInputAsked();
  }
  RunHandler(
      [&] {
        KeyDown(session_.State(), session_.Board(), input.KeyCode, input.ShiftMask);
        if (input.MarkDigit != 0) session_.Tools().ToggleMark(input.MarkDigit);
        if (charCode != 0) session_.Tools().KeyPress(charCode);
      },
      IsModifierKey(event->key()));
  // A swallowed character never reaches the focused control; nor does a mark key.
  return input.MarkDigit != 0 || (input.CharCode != 0 && charCode == 0);
}

}  // namespace gridon
