// The puzzle-set writer: puzzles 1 to 10000 as "Puzzles.txt" in the program's directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/BoardDrawing.h"
#include "core/GameHost.h"
#include "core/GameState.h"
#include "core/RandomSource.h"

namespace gridon {

// Generates and writes puzzles 1 to `lastPuzzle` (the whole set unless a test asks for fewer),
// drawing each cell as it is written, and sets QuitFlag at the end. Ends the program through the host when QuitFlag is found set before a puzzle or
// after an unfinished one. When "Puzzles.txt" cannot be created, opened or written it stops,
// leaves only complete lines in the file, sets QuitFlag and returns a message for the user.
std::optional<std::string> WritePuzzleSet(GameState& state, BoardDrawing& board, GameHost& host,
                                          RandomSource& random,
                                          const std::filesystem::path& programDir,
                                          std::int32_t lastPuzzle = kLibrarySize);

}  // namespace gridon
