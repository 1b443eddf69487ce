// The board of the game in play: drawn with its accents and told to a screen reader, and taken
// and put back as a whole game with its time and hints.
#pragma once

#include "board/BoardAccents.h"
#include "board/BoardNarration.h"
#include "board/Surface.h"
#include "core/BoardDrawing.h"
#include "core/GameState.h"
#include "player/GameClock.h"
#include "player/PlayerTools.h"
#include "player/SessionWindow.h"
#include "player/SolvedGameTally.h"

namespace gridon {

// The game's time as a solved game's announcement tells it: "4:12 with 2 hints", or "4:12"
// alone when the game used none.
std::string TimeWithHints(const std::string& time, int hints);

// Every drawing goes to the surface, then the accents, then the window, then the narration,
// before events may run: a handler that runs nested inside a drawing finds the screen reader's
// board as the screen shows it. The verdict stops the time and counts the solved game once.
class SessionBoard : public BoardDrawing, public GameHolder {
 public:
  SessionBoard(GameState& state, Surface& surface, SessionWindow& window, GameClock& time,
               SolvedGameTally& tally);

  SessionBoard(const SessionBoard&) = delete;
  SessionBoard& operator=(const SessionBoard&) = delete;

  BoardAccents& Accents() { return accents_; }
  BoardNarration& Narration() { return narration_; }

  // The hints this game has used.
  int HintsUsed() const { return hintsUsed_; }
  void SetHintsUsed(int used) { hintsUsed_ = used; }

  void ClearSurface() override;
  void DrawGrid() override;
  void DrawCell() override;
  void DrawCursor() override;
  void DrawCellMarked() override;
  void ShowSuccess() override;
  void LetEventsRun() override { window_.LetEventsRun(); }

  GameSnapshot CurrentGame() override;
  void RestoreGame(const GameSnapshot& game) override;

 private:
  GameState& state_;
  Surface& surface_;
  SessionWindow& window_;
  GameClock& time_;
  SolvedGameTally& tally_;
  BoardAccents accents_{state_, surface_};
  BoardNarration narration_{state_};
  int hintsUsed_ = 0;
  // A whole game is being put back on the board: its verdict was counted when it was reached.
  bool restoring_ = false;
};

}  // namespace gridon
