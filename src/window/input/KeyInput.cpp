// Turns a Qt key event into the window's KeyDown and KeyPress arguments.
#include "window/input/KeyInput.h"

#include "window/view/BoardView.h"

namespace gridon {
namespace {

// Qt's own codes must never pass through: Qt::Key_Percent is 37 and would read as "left".
int KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  // Qt's Key_0 to Key_9 are consecutive, so the offset is the digit. The keypad flag picks the 96
  // to 105 codes, and the top row gets 48 to 57. Keypad 7 gives 96 + 7 = 103, and top-row 7 gives
  // 55.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    const int digit = qtKey - Qt::Key_0;
    return (modifiers & Qt::KeypadModifier) ? 96 + digit : 48 + digit;
  }
  // Shift is not looked at, so 'a' and 'A' get the same code; Qt::Key_C gives 65 + 2 = 67.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
  // F1 to F12 become 112 to 123; F13 and beyond fall through to the switch and get 0.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, so it shares Tab's 9.
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    // Any other key yields 0 rather than its own Qt value.
    default:
      return 0;
  }
}

// A key typed with Ctrl or Alt held is a command, not a character, as on other desktops.
int CharCodeOf(Qt::KeyboardModifiers modifiers, const QString& text) {
  // Meta counts here too, so a Meta-held key types nothing even though ShiftMask has no bit for
  // it.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  // Exactly one UTF-16 unit: empty text, composed text or a surrogate pair all give 0.
  if (text.size() != 1) return 0;
  const char16_t code = text.at(0).unicode();
  // Only printable ASCII passes: Space gives 32, while "é" (0xE9) or a control character gives 0.
  return (code >= 0x20 && code <= 0x7E) ? code : 0;
}

int MarkDigitOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  // The keypad flag is masked away, so Ctrl with a keypad digit still counts as a mark.
  const Qt::KeyboardModifiers held =
      modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Ctrl must be the only modifier held: Ctrl+Shift+3 gives 0, Ctrl+0 gives 0, and Ctrl+4 gives 4.
  if (held != Qt::ControlModifier || qtKey < Qt::Key_1 || qtKey > Qt::Key_9) return 0;
  return qtKey - Qt::Key_0;
}

}  // namespace

KeyInput TranslateKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  // All four fields come from the same event; since Ctrl blocks CharCodeOf, a nonzero MarkDigit
  // always comes with a CharCode of 0.
  return {KeyCodeOf(qtKey, modifiers), ShiftMaskOf(modifiers), CharCodeOf(modifiers, text),
          MarkDigitOf(qtKey, modifiers)};
}

bool DismissesNotice(int qtKey, Qt::KeyboardModifiers modifiers) {
  // Every modifier except the keypad flag disqualifies the key, so Shift+Space or Ctrl+Return does
  // not press Continue.
  if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
      return true;
    default:
      return false;
  }
}

bool IsModifierKey(int qtKey) {
  // AltGr is listed apart from Alt because Qt reports it as its own key.
  return qtKey == Qt::Key_Shift || qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt ||
         qtKey == Qt::Key_Meta || qtKey == Qt::Key_AltGr;
}

}  // namespace gridon
