// Dealing a new puzzle.
#include "deal/Deal.h"

namespace gridon {

Order OrderFromDraws(float, float) { return {0, 1, 2}; }  // placeholder until the deal lands

void DealNewPuzzle(GameState&, GameWindow& window, RandomSource&, const Clock&) {
  window.ClearSurface();
  window.DrawGrid();
}

}  // namespace gridon
