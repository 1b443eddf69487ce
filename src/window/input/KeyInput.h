// Turns a Qt key event into the window's KeyDown and KeyPress arguments, a pencil mark, or a
// press of Continue.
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
  // Ctrl with 1 to 9 alone: the pencil mark to toggle, 1 to 9; 0 for any other key. Such a
  // key types no character, so the play rules never see it.
  int MarkDigit = 0;
};

KeyInput TranslateKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// Return, Enter, Escape and Space with no modifier (the keypad's own flag aside): the keys that
// press Continue while the notice panel shows.
bool DismissesNotice(int qtKey, Qt::KeyboardModifiers modifiers);

// Shift, Ctrl, Alt, Meta or AltGr alone: the start of a key (such as the hint's own Ctrl+H), no
// key yet.
bool IsModifierKey(int qtKey);

}  // namespace gridon
