// The puzzle as text on the system clipboard, for Copy Puzzle and Paste Puzzle.
#pragma once

#include <QWidget>
#include <optional>

#include "core/GameState.h"
#include "player/PuzzleText.h"

namespace gridon {

// Puts the puzzle's givens on the clipboard as text.
void CopyPuzzleText(const DigitGrid& given);

// The puzzle the clipboard holds. When its text is refused, a box over `window` says why
// ("PasteRefused", without an event loop of its own) and there is none.
std::optional<PuzzleTextRead> PastedPuzzle(QWidget* window);

}  // namespace gridon
