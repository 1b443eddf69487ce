// Loading the puzzle library and building the clue-count index.
#include "library/LibraryLoader.h"

namespace gridon {

std::optional<std::string> LoadPuzzles(GameState&, RandomSource&, const std::filesystem::path&) {
  return "Puzzles.dat: not built yet";  // placeholder until the loader lands
}

bool BuildClueIndex(GameState&, GameWindow&) { return true; }

}  // namespace gridon
