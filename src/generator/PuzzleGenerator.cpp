// The puzzle generator.
#include "generator/PuzzleGenerator.h"

namespace gridon {

void GeneratePuzzle(GameState&, GameWindow&, RandomSource&, std::int32_t) {}  // placeholder

}  // namespace gridon
