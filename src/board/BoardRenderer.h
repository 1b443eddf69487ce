// The board renderer: the empty grid, one cell in its three looks, and the success banner.
#pragma once

#include "board/Surface.h"
#include "core/GameState.h"

namespace gridon {

// Draws from the game state onto a surface and keeps no state of its own. Letting window events
// run after DrawGrid and DrawCursor is the window's part, not the renderer's.
class BoardRenderer {
 public:
  BoardRenderer(const GameState& state, Surface& surface) : state_(state), surface_(surface) {}

  void DrawGrid();
  void DrawCell();
  void DrawCursor();
  void DrawCellMarked();
  void ShowSuccess();

 private:
  const GameState& state_;
  Surface& surface_;
};

}  // namespace gridon
