// A sheet of puzzles to print: several deals of one number of givens, away from the board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/ClueIndexTable.h"
#include "core/RandomSource.h"
#include "deal/Deal.h"
#include "solver/Levels.h"

namespace gridon {

inline constexpr int kFewestSheetPuzzles = 1;
inline constexpr int kMostSheetPuzzles = 60;
inline constexpr int kDefaultSheetPuzzles = 6;

// Deals `count` puzzles with `clues` givens, each as the New Puzzle command deals one, with its
// own pick and its own disguise. `random` is the sheet's own source, never the game's: it is
// seeded from the clock first, so that every sheet differs, and the game's draws stay as they
// would have been without the sheet. None when the library has no usable puzzle with `clues`.
std::optional<std::vector<DealtPuzzle>> DealPuzzleSheet(const PuzzleLines& puzzles,
                                                        const ClueIndexTable& clueIndex, int clues,
                                                        int count, RandomSource& random,
                                                        const Clock& clock);

// `count` puzzles of `level` with `clues` givens, made on demand (supply/) rather than dealt from
// the library, which holds few puzzles beyond Easy: so every level has them at every number of
// givens. Seeded from `random` after it is seeded from the clock, as a dealt sheet is; made on
// the processor's cores. None only when a puzzle of the order could not be made.
std::optional<std::vector<DealtPuzzle>> MakePuzzleSheet(Level level, int clues, int count,
                                                        RandomSource& random, const Clock& clock);

// The level of each of the sheet's puzzles, by name, in order.
std::vector<std::string> SheetLevelNames(const std::vector<DealtPuzzle>& sheet);

}  // namespace gridon
