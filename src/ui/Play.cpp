// Play: input handlers and the completion check.
#include "ui/Play.h"

namespace gridon {

// Placeholders until play lands.
void KeyDown(GameState&, GameWindow&, int, int) {}
void KeyPress(GameState&, GameWindow&, int&) {}
void MouseDown(GameState&, GameWindow&, int, int, float, float) {}
void DigitButtonClick(GameState&, GameWindow& window, int) { window.FocusMyFocus(); }
std::int32_t CountCorrect(const GameState&) { return 0; }
void ShowWrongCells(GameState&, GameWindow&) {}

}  // namespace gridon
