// The message box of an error that ends the program, centred over the game's window.
#pragma once

#include <QString>

class QWidget;

namespace gridon {

// Shows `message` and waits for the player. The box stands centred over `window` once the window
// is on screen, and centred on the screen while it is not.
void ShowErrorBox(QWidget* window, const QString& title, const QString& message);

}  // namespace gridon
