// The yardstick for the game's start-up: a bare Qt main window with a menu bar, nothing else.
#pragma once

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace gridon {

// A File menu with a few items, shown and given one round of events, as start-up shows the
// game's window.
class BareWindow : public QMainWindow {
 public:
  BareWindow() {
    setWindowTitle(QStringLiteral("Bare"));
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("New Puzzle"));
    file->addMenu(QStringLiteral("Difficulty"))->addAction(QStringLiteral("36 Clues"));
    file->addAction(QStringLiteral("&Quit"));
    menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    setCentralWidget(new QWidget(this));
    resize(450, 420);
    // Settled before it is shown, as the game's window is: the offscreen platform warns about
    // every change of size limits on a window already shown.
    ensurePolished();
    layout()->activate();
  }

  void ShowUp() {
    show();
    QCoreApplication::processEvents();
  }
};

}  // namespace gridon
