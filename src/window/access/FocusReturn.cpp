// Handing the keyboard back to the board once a menu or a dialog has closed.
#include "window/access/FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <utility>

namespace gridon {

FocusReturn::FocusReturn(QWidget& window, std::function<void()> focusBoard)
    : QObject(&window), window_(window), focusBoard_(std::move(focusBoard)) {
  qApp->installEventFilter(this);
}

bool FocusReturn::BelongsToWindow(const QWidget& widget) const {
  for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (up == &window_) return true;
  }
  return false;
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    const bool closes =
        qobject_cast<QMenu*>(widget) != nullptr || qobject_cast<QDialog*>(widget) != nullptr;
    if (closes && BelongsToWindow(*widget)) {
      // Once the closing is over: moving from one menu to the next hides the first, and the
      // menu bar settles its own focus after the menu has gone.
      QTimer::singleShot(0, this, [this] {
        if (QApplication::activePopupWidget() == nullptr) focusBoard_();
      });
    }
  }
  return false;
}

}  // namespace gridon
