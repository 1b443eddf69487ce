// The board renderer: the empty grid, one cell in its three looks, and the success banner.
#pragma once

#include "board/CellAccent.h"
#include "board/Surface.h"
#include "core/GameState.h"

namespace gridon {

// Draws from the game state onto a surface and keeps no state of its own. Letting window events
// run after DrawGrid and DrawCursor is the window's part, not the renderer's.
class BoardRenderer {
 public:
  BoardRenderer(const GameState& state, Surface& surface) : state_(state), surface_(surface) {}
  // Draws the plain cell and the cursor with the comfort options of `look` (kept by the caller);
  // without one, or with every option off, every cell looks as designed. Crossed-out cells and
  // the banner never change.
  BoardRenderer(const GameState& state, Surface& surface, const BoardLook& look)
      : state_(state), surface_(surface), look_(&look) {}

  void DrawGrid();
  void DrawCell();
  void DrawCursor();
  void DrawCellMarked();
  void ShowSuccess();

 private:
  // The cursor cell's accent under the comfort options.
  CellAccent Accent() const;

  const GameState& state_;
  Surface& surface_;
  const BoardLook* look_ = nullptr;
};

}  // namespace gridon
