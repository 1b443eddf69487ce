// The focus holder's still text cursor.
#include "window/access/StillCaret.h"

#include <QApplication>
#include <QStyleHints>
#include <QWidget>

namespace gridon {

StillCaret::StillCaret(QWidget& holder) : QObject(&holder), holder_(holder) {
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { FollowFocus(now); });
  FollowFocus(QApplication::focusWidget());
}

// The desktop's flash time comes back with the holder's end.
StillCaret::~StillCaret() { FollowFocus(nullptr); }

void StillCaret::FollowFocus(QWidget* now) {
  QStyleHints* hints = QGuiApplication::styleHints();
  if (now == &holder_) {
    if (hints->cursorFlashTime() != 0) {
      flashTime_ = hints->cursorFlashTime();
      hints->setCursorFlashTime(0);
    }
  } else if (flashTime_ != 0) {
    hints->setCursorFlashTime(flashTime_);
    flashTime_ = 0;
  }
}

}  // namespace gridon
