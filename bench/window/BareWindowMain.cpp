// A bare main window with a menu bar as a program: the yardstick a whole game process is
// measured against.
#include <QApplication>

#include "BareWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gridon::BareWindow window;
  window.ShowUp();
  return QApplication::exec();
}
