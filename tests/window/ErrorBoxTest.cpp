// Tests of where the error box opens: centred over the game's window, or on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "window/startup/ErrorBox.h"

namespace gridon {
namespace {

// Shows the box over `window` and returns where it stood, closing it at once.
QRect BoxPlaceOver(QWidget* window) {
  QRect place;
  QString text;
  // The box may come only after the window has been waited for: look until it is there.
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    look.stop();
    place = box->frameGeometry();
    text = box->text();
    box->accept();
  });
  look.start(10);
  ShowErrorBox(window, QStringLiteral("Gridon 1.0"), QStringLiteral("Puzzles.dat was not found."));
  EXPECT_EQ(text, QStringLiteral("Puzzles.dat was not found."));
  return place;
}

TEST(ErrorBoxTest, OpensCentredOverTheWindowOrOnTheScreenBeforeTheWindowShows) {
  QWidget window;
  window.setGeometry(600, 300, 450, 420);
  const QRect screen = window.screen()->availableGeometry();

  const QRect beforeShown = BoxPlaceOver(&window);
  EXPECT_LE((beforeShown.center() - screen.center()).manhattanLength(), 8) << beforeShown.x();

  window.show();
  const QRect overWindow = BoxPlaceOver(&window);
  EXPECT_LE((overWindow.center() - window.frameGeometry().center()).manhattanLength(), 8)
      << overWindow.x() << ", " << overWindow.y();
  EXPECT_NE(overWindow.center(), screen.center());
}

}  // namespace
}  // namespace gridon
