// The board of a game drawn afresh at a device pixel ratio: what a screen of that scale shows.
#pragma once

#include <QImage>

#include "board/BoardRenderer.h"
#include "core/GameState.h"
#include "window/view/ImageSurface.h"

namespace gridon::testing {

// The board as the deal leaves it, drawn afresh on a surface of its own at `ratio`: the picture a
// screen of that scale shows of the same game.
inline QImage BoardAtScale(const GameState& played, double ratio) {
  GameState state = played;
  ImageSurface surface;
  surface.SetDevicePixelRatio(ratio);
  BoardRenderer renderer(state, surface);
  renderer.DrawGrid();
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      state.CursorX = x;
      state.CursorY = y;
      renderer.DrawCell();
    }
  }
  state.CursorX = played.CursorX;
  state.CursorY = played.CursorY;
  renderer.DrawCursor();
  return surface.Image();
}

}  // namespace gridon::testing
