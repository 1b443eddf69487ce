// Turns a Qt key event into the window's KeyDown and KeyPress arguments.
#pragma once

#include <QString>
#include <Qt>

namespace gridon {

struct KeyInput {
  // The key's code as KeyDown takes it: 37 to 40 for the arrows, the classic virtual-key codes
  // for the other common keys, 0 for a key without one.
  int KeyCode = 0;
  // 1 Shift, 2 Ctrl, 4 Alt; 0 when none of them is held.
  int ShiftMask = 0;
  // The typed character for KeyPress, a printable ASCII code; 0 when the key types none.
  int CharCode = 0;
};

KeyInput TranslateKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace gridon
