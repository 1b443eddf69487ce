// A step over the whole board in words: what taking back to a right board, filling the pencil
// marks, and their undo and redo did to the board.
#pragma once

#include <string>

#include "core/GameState.h"

namespace gridon {

// What the board shows of a game: its givens, entries and pencil marks.
struct BoardContents {
  DigitGrid Given{};
  DigitGrid Entry{};
  MarkGrid Marks{};
};

BoardContents ContentsOf(const GameState& state);

// The change from `before` to `after` of one game, said short: "3 entries taken back",
// "1 entry put back", "2 entries changed", "pencil marks added in 51 cells", "pencil marks removed
// from 51 cells", joined by commas; "no change" when the board is the same. Another game (other
// givens) is no change of this board, and gets "": it is told by its own deal.
std::string DescribeBoardChange(const BoardContents& before, const BoardContents& after);

}  // namespace gridon
