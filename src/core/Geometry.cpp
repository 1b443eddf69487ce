// Board geometry: fills the four cell rectangle tables.
#include "core/Geometry.h"

namespace gridon {

void ComputeCellRectangles(GameState& state) {
  for (int x = 0; x <= 9; ++x) {
    for (int y = 0; y <= 9; ++y) {
      state.CellX1[x][y] = CellEdge(x);
      state.CellY1[x][y] = CellEdge(y);
      state.CellX2[x][y] = CellEdge(x) + 40;
      state.CellY2[x][y] = CellEdge(y) + 40;
    }
  }
}

}  // namespace gridon
