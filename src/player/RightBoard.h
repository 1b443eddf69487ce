// Back to Last Right Board: the game as it stood at the latest point of its history with no
// wrong entry.
#pragma once

#include <optional>

#include "player/GameSnapshot.h"
#include "player/UndoHistory.h"

namespace gridon {

// True when some entry (not a given) differs from the solution.
bool HasWrongEntry(const GameSnapshot& game);

// Takes back the history's done steps, as undo would, from `now` to the latest point with no
// wrong entry, and returns that board with `now`'s cursor, time and hint count. The walk stays
// within the game on the board: when no such point is left in the history (a resumed game with a
// mistake, or one older than the history holds), the wrong entries of `now` are emptied instead.
// None when `now` has no wrong entry.
std::optional<GameSnapshot> LastRightBoard(const UndoHistory& history, const GameSnapshot& now);

}  // namespace gridon
