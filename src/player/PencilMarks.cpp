// Pencil marks: which cells may hold them and how a mark digit changes a cell's set.
#include "player/PencilMarks.h"

namespace gridon {

bool ShowsMarks(const GameState& state, int x, int y) {
  if (x < 0 || x > 8 || y < 0 || y > 8) return false;
  return state.Given[x][y] == 0 && state.Entry[x][y] == 0;
}

std::uint16_t MarksAfterKey(std::uint16_t marks, int digit) {
  if (digit < 1 || digit > 9) return 0;
  return static_cast<std::uint16_t>((marks ^ (1u << (digit - 1))) & kAllMarks);
}

}  // namespace gridon
