// The game in play: its deals and whole-game steps, each through the player's tools.
#include "player/GameSession.h"

#include "core/GameConstants.h"
#include "deal/Deal.h"
#include "player/CandidateMarks.h"
#include "player/GameOnBoard.h"
#include "player/PuzzleEntry.h"
#include "player/RightBoard.h"

namespace gridon {

// Sets the quit flag after the window's call returns, so the caller sees it.
void GameSession::ChoiceHost::EndProgram() {
  window_.EndProgram();
  // A window that returns from it has closed: the caller returns at once.
  state_.QuitFlag = true;
}

// Members are built in their declaration order, not in this list's: state_, time_ and tally_ exist
// before board_ takes them, and choice_ before host_.
GameSession::GameSession(Surface& surface, SessionWindow& window, const Clock& clock)
    : clock_(clock),
      board_(state_, surface, window, time_, tally_),
      host_(window, state_, choice_) {}

void GameSession::CountHint() {
  // The count lives on the board, which holds it with the game.
  board_.SetHintsUsed(board_.HintsUsed() + 1);
  tools_.NoteUnrecordedChange();
}

std::optional<std::string> GameSession::KeepSolvedGamesIn(const std::filesystem::path& file) {
  return tally_.KeepIn(file);
}

const ClueIndexTable* GameSession::ChosenIndex() {
  // Any level deals from the whole library, with no grading asked for.
  if (choice_.Level == Level::Ungraded) return &state_.ClueIndex;
  const ClueIndexTable& index = levels_.IndexOf(choice_.Level, choice_.Clues);
  // A zero count at the chosen clues is read as no puzzle of that level, which the caller must
  // handle as a null.
  return index(choice_.Clues, 0) > 0 ? &index : nullptr;
}

std::vector<int> GameSession::GivensWithChosenLevel() {
  return levels_.GivensWith(choice_.Level, kFewestDifficultyGivens, kMostDifficultyGivens);
}

void GameSession::DealFirst() {
  const ClueIndexTable* byLevel = ChosenIndex();
  // Both null and any level take the plain deal, so start-up always deals something, even when the
  // chosen level has no puzzle of the chosen clues.
  if (byLevel == nullptr || byLevel == &state_.ClueIndex) {
    DealNewPuzzle(state_, board_, host_, random_, clock_);
  } else {
    DealNewPuzzle(state_, board_, host_, random_, clock_, *byLevel);
  }
  // Restarted after the deal, so it runs only if the deal left play open.
  time_.Restart(state_.Playing);
}

bool GameSession::Deal() {
  const ClueIndexTable* index = ChosenIndex();
  if (index == nullptr) return false;
  // The index was checked above; the deal itself runs inside the tools' step.
  tools_.Deal([this, index] { DealFrom(*index); });
  return true;
}

void GameSession::DealFrom(const ClueIndexTable& index) {
  // Zeroed before the deal, so the dealt game starts with no hints.
  board_.SetHintsUsed(0);
  DealNewPuzzle(state_, board_, host_, random_, clock_, index);
  time_.Restart(state_.Playing);
}

bool GameSession::PlayPuzzle(const DigitGrid& given, const DigitGrid& solution) {
  return tools_.PutGame(FreshGame(given, solution));
}

bool GameSession::Resume(const GameSnapshot& game) { return tools_.PutGame(game); }

void GameSession::BackToLastRightBoard() {
  if (const auto right = LastRightBoard(tools_.History(), CurrentGame())) tools_.PutGame(*right);
}

void GameSession::FillPencilMarks() {
  if (!state_.Playing) return;
  // Nothing happens when there is nothing to fill.
  if (const auto filled = WithEveryCandidateMarked(CurrentGame())) tools_.PutGame(*filled);
}

void GameSession::EnterPuzzle() { tools_.PutGame(EmptyEntryBoard()); }

PuzzleTextRead GameSession::StartPuzzle() {
  PuzzleTextRead read = CheckEnteredPuzzle(state_);
  // Only a read with no fault is played; the refusal from PlayPuzzle is not passed on.
  if (read.Fault == PuzzleTextFault::None) PlayPuzzle(read.Given, read.Solution);
  return read;
}

bool GameSession::RefusesEntryDigit(int digit) const {
  // Pencil digits fill no cell, so they are never refused.
  return !tools_.PencilMode() && FillsLastCellOfEntry(state_, digit);
}

}  // namespace gridon
