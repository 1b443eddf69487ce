// Redrawing the cells whose comfort accent changed.
#include "board/BoardAccents.h"

namespace gridon {

// A new grid forgets every shown accent and draws plain, keeping only PencilMode, so no accent
// reads the grid before the next Refresh.
void BoardAccents::GridDrawn() {
  shown_ = {};
  // The ring still tells which key writes what.
  drawn_ = BoardLook{.PencilMode = look_.PencilMode};
}

void BoardAccents::CellDrawn() {
  // The renderer draws from drawn_, so the accent stored here is exactly what the cell now shows.
  shown_[state_.CursorX][state_.CursorY] = AccentOf(state_, drawn_, state_.CursorX, state_.CursorY);
}

void BoardAccents::CursorDrawn() {
  CellDrawn();
  shownPencilRing_ = drawn_.PencilMode;
}

bool BoardAccents::Refresh() {
  const int cursorX = state_.CursorX;
  const int cursorY = state_.CursorY;
  look_.MatchDigit = state_.Entry[cursorX][cursorY];
  // drawn_ is the look the renderer was built with, so copying the options here is what makes the
  // redraws below use them.
  drawn_ = look_;
  bool drawn = false;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const bool cursor = x == cursorX && y == cursorY;
      const CellAccent accent = AccentOf(state_, drawn_, x, y);
      // The cursor also redraws when only its ring (pencil or plain) no longer matches.
      if (accent == shown_[x][y] && (!cursor || shownPencilRing_ == drawn_.PencilMode)) continue;
      // The renderer draws at the cursor fields, so they are moved to each cell and put back after
      // the loop.
      state_.CursorX = x;
      state_.CursorY = y;
      if (cursor) {
        renderer_.DrawCursor();
        CursorDrawn();
      } else {
        renderer_.DrawCell();
        CellDrawn();
      }
      drawn = true;
    }
  }
  state_.CursorX = cursorX;
  state_.CursorY = cursorY;
  return drawn;
}

}  // namespace gridon
