// The game in play's board: each drawing in its order, the verdict counted, whole games.
#include "player/SessionBoard.h"

#include "core/ConsoleLines.h"
#include "player/GameOnBoard.h"

namespace gridon {

std::string TimeWithHints(const std::string& time, int hints) {
  if (hints <= 0 || time.empty()) return time;
  return time + " with " + std::to_string(hints) + (hints == 1 ? " hint" : " hints");
}

SessionBoard::SessionBoard(GameState& state, Surface& surface, SessionWindow& window,
                           GameClock& time, SolvedGameTally& tally)
    : state_(state), surface_(surface), window_(window), time_(time), tally_(tally) {}

void SessionBoard::ClearSurface() {
  surface_.Clear();
  window_.ShowDrawing();
}

void SessionBoard::DrawGrid() {
  accents_.Renderer().DrawGrid();
  accents_.GridDrawn();
  window_.ShowDrawing();
  narration_.GridDrawn();
  window_.LetEventsRun();
}

void SessionBoard::DrawCell() {
  accents_.Renderer().DrawCell();
  accents_.CellDrawn();
  window_.ShowDrawing();
  narration_.CellDrawn();
}

void SessionBoard::DrawCursor() {
  accents_.Renderer().DrawCursor();
  accents_.CursorDrawn();
  window_.ShowDrawing();
  narration_.CursorDrawn();
  window_.LetEventsRun();
}

void SessionBoard::DrawCellMarked() {
  // Only the verdict crosses cells out: the time stops at that moment, not after the handler.
  time_.SetPlayOpen(state_.Playing);
  accents_.Renderer().DrawCellMarked();
  window_.ShowDrawing();
  narration_.CellMarkedDrawn();
}

void SessionBoard::ShowSuccess() {
  // The verdict: whatever announces the time from here on reads the final one.
  time_.SetPlayOpen(state_.Playing);
  accents_.Renderer().ShowSuccess();
  if (!restoring_) {
    const auto error =
        tally_.Count(state_.Given, state_.Solution, time_.ElapsedSeconds(), hintsUsed_);
    if (error) {
      ReportError(*error);
      window_.StatisticsNotSaved(*error);
    }
  }
  window_.ShowDrawing();
  narration_.SuccessShown(TimeWithHints(time_.Text(), hintsUsed_));
}

GameSnapshot SessionBoard::CurrentGame() {
  GameSnapshot game = CaptureGame(state_);
  game.ElapsedSeconds = time_.ElapsedSeconds();
  game.HintsUsed = hintsUsed_;
  return game;
}

void SessionBoard::RestoreGame(const GameSnapshot& game) {
  restoring_ = true;
  hintsUsed_ = game.HintsUsed;
  PutGameOnBoard(state_, *this, game);
  restoring_ = false;
  time_.Restore(game.ElapsedSeconds, state_.Playing);
}

}  // namespace gridon
