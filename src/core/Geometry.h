// Board geometry: the pixel edges of the 81 cells and the board's far edge.
#pragma once

#include <cstdint>

#include "core/GameState.h"

namespace gridon {

// Near edge of column or row i (0..9): 40-pixel cells sharing edges inside a block, one extra
// pixel between blocks; edge 9 is the board's far edge.
constexpr std::int32_t CellEdge(int i) { return 20 + 40 * i + i / 3; }

// Fills CellX1, CellY1, CellX2 and CellY2 for every x and y from 0 to 9.
void ComputeCellRectangles(GameState& state);

}  // namespace gridon
