// The puzzle-set writer.
#include "generator/PuzzleSetWriter.h"

namespace gridon {

std::optional<std::string> WritePuzzleSet(GameState& state, GameWindow&, RandomSource&,
                                          const std::filesystem::path&) {
  state.QuitFlag = true;  // placeholder until the writer lands
  return std::nullopt;
}

}  // namespace gridon
