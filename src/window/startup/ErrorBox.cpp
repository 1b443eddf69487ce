// The message box of an error that ends the program.
#include "window/startup/ErrorBox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace gridon {
namespace {

// A window manager places a new window only once it maps it, after Qt has shown it; until the
// window is exposed, Qt still knows it at the place it asked for, and a box centred on that
// would open at the top-left of the screen. Waits a moment for the window to come.
bool WaitUntilOnScreen(QWidget* window) {
  if (window == nullptr || !window->isVisible() || window->windowHandle() == nullptr) return false;
  const QDeadlineTimer deadline(1000);
  while (!window->windowHandle()->isExposed() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return window->windowHandle()->isExposed();
}

}  // namespace

void ShowErrorBox(QWidget* window, const QString& title, const QString& message) {
  QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, window);
  box.setObjectName(QStringLiteral("ErrorBox"));
  const bool overWindow = WaitUntilOnScreen(window);
  box.adjustSize();
  const QScreen* screen = overWindow ? window->screen() : box.screen();
  const QRect area = overWindow ? window->frameGeometry() : screen->availableGeometry();
  box.move(area.center() - box.rect().center());
  box.exec();
}

}  // namespace gridon
