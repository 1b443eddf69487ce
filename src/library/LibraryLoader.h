// Loading the puzzle library into the game state and indexing it by number of givens.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/GameState.h"
#include "core/RandomSource.h"

namespace gridon {

// Rebuilds "Puzzles.dat" from "Puzzles.all" when that exists in `programDir`, then reads
// "Puzzles.dat" back into state.Puzzles. Returns a message for the player naming the file and
// what is wrong with it when the library cannot be loaded; nothing is lost in that case.
// First clears away the temporary files that interrupted rebuilds left in `programDir`. When
// "Puzzles.dat" cannot be rebuilt there, the puzzles of "Puzzles.all" are loaded as read and
// `notUpdated`, when given, receives a note saying so, for standard error.
std::optional<std::string> LoadPuzzles(GameState& state, RandomSource& random,
                                       const std::filesystem::path& programDir,
                                       std::optional<std::string>* notUpdated = nullptr);

// Fills state.ClueIndex from state.Puzzles(1..10000). A close asked for during start-up
// (QuitFlag set) stops it after the first puzzle indexed: it returns false then, and the caller
// ends the program at once.
bool BuildClueIndex(GameState& state);

}  // namespace gridon
