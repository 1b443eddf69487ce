// The comfort accents kept in step with the board: what each cell shows of them, and a redraw of
// only the cells whose accent no longer fits.
#pragma once

#include <array>

#include "board/BoardRenderer.h"
#include "board/CellAccent.h"
#include "board/Surface.h"
#include "core/GameState.h"

namespace gridon {

// Owns the renderer the window draws with, so every cell it draws is noted with its accent. With
// every option off no accent ever differs from what a cell shows, and Refresh draws nothing.
// A new grid's cells are drawn plain until the next Refresh: until then the board may hold what
// no accent should read (a deal's working values, the old cursor's digit under a game put back).
class BoardAccents {
 public:
  BoardAccents(GameState& state, Surface& surface)
      : state_(state), renderer_(state, surface, drawn_) {}

  BoardAccents(const BoardAccents&) = delete;
  BoardAccents& operator=(const BoardAccents&) = delete;

  BoardRenderer& Renderer() { return renderer_; }
  // The options the window switches; read at every drawing.
  BoardLook& Look() { return look_; }
  // What the cells are drawn with now: the options as of the last Refresh, or plain since a new
  // grid.
  const BoardLook& Drawn() const { return drawn_; }

  // After the renderer drew the grid, a cell or the cursor.
  void GridDrawn();
  void CellDrawn();
  void CursorDrawn();

  // With play open and the cursor fields on the player's cursor: the digit under the cursor
  // becomes the one to match, and every cell whose accent or ring no longer fits is drawn again,
  // the cursor put back. True when anything was drawn.
  bool Refresh();

 private:
  GameState& state_;
  BoardLook look_;
  BoardLook drawn_;
  BoardRenderer renderer_;
  std::array<std::array<CellAccent, 9>, 9> shown_{};
  bool shownPencilRing_ = false;
};

}  // namespace gridon
