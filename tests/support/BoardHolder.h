// The window's one place for whole games, without a window: the game is the state on the board.
#pragma once

#include "core/BoardDrawing.h"
#include "core/GameState.h"
#include "player/GameOnBoard.h"
#include "player/PlayerTools.h"

namespace gridon::testing {

class BoardHolder : public GameHolder {
 public:
  BoardHolder(GameState& state, BoardDrawing& board) : state_(state), board_(board) {}
  GameSnapshot CurrentGame() override { return CaptureGame(state_); }
  void RestoreGame(const GameSnapshot& game) override { PutGameOnBoard(state_, board_, game); }

 private:
  GameState& state_;
  BoardDrawing& board_;
};

}  // namespace gridon::testing
