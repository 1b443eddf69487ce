// The game in play, owned in one place: its state, the player's tools and their history, the
// hint count, the game clock, the solved-game tally and every whole-game step.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/Surface.h"
#include "core/Clock.h"
#include "core/GameHost.h"
#include "core/GameState.h"
#include "core/RandomSource.h"
#include "player/GameClock.h"
#include "player/LibraryLevels.h"
#include "player/PlayerTools.h"
#include "player/PuzzleText.h"
#include "player/SessionBoard.h"
#include "player/SessionWindow.h"
#include "player/SolvedGameTally.h"
#include "solver/Levels.h"

namespace gridon {

// What the game's own deal follows, as the window's menus hold it.
struct DealChoice {
  // The checked Difficulty; 0 when none is checked.
  int Clues = 0;
  // Level::Ungraded for "Any Level".
  gridon::Level Level = gridon::Level::Ungraded;
};

// Knows no window toolkit: the window hands in its drawing surface, its services and the choices
// the deals follow, and draws what the session draws. Each member is built from those before it.
class GameSession : public GameHolder {
 public:
  GameSession(Surface& surface, SessionWindow& window, const Clock& clock);

  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }
  RandomSource& Random() { return random_; }
  PlayerTools& Tools() { return tools_; }
  const PlayerTools& Tools() const { return tools_; }
  const GameClock& Time() const { return time_; }
  GameClock& Time() { return time_; }
  // What the play rules draw through; the accents and the narration live there.
  SessionBoard& Board() { return board_; }
  // What the deal and the play rules ask of the window; the Difficulty is answered from Choice.
  GameHost& Host() { return host_; }
  LibraryLevels& Levels() { return levels_; }

  void Choose(const DealChoice& choice) { choice_ = choice; }
  const DealChoice& Choice() const { return choice_; }

  int HintsUsed() const { return board_.HintsUsed(); }
  // One more hint asked for: it is kept with the game, so the game has changed.
  void CountHint();

  // Reads the games solved in earlier runs from `file` and counts every later one there.
  std::optional<std::string> KeepSolvedGamesIn(const std::filesystem::path& file);
  const Statistics& SolvedGames() const { return tally_.Games(); }

  // The index the chosen level deals from: the whole library's for any level, else that level's
  // puzzles; null when the chosen number of clues has none of them.
  const ClueIndexTable* ChosenIndex();
  // The numbers of clues that do hold a puzzle of the chosen level, for the message that none
  // of the chosen clues does.
  std::vector<int> GivensWithChosenLevel();

  // Start-up's first deal, no undoable step: by the chosen level when its clues have one.
  void DealFirst();
  // The game's own deal as one undoable step, its time and hints from zero; false, with nothing
  // dealt, when the chosen level has no puzzle of the chosen clues.
  bool Deal();
  // `given` as it stands, with `solution` its one solution, as one undoable step: the paste and
  // the command line's --puzzle. False when refused (a deal is being drawn).
  bool PlayPuzzle(const DigitGrid& given, const DigitGrid& solution);
  // A kept game back on the board, as one undoable step; false when refused.
  bool Resume(const GameSnapshot& game);
  // Back to the latest board with no wrong entry, as one undoable step.
  void BackToLastRightBoard();
  // Every empty cell given all its candidates, as one undoable step, while play is open.
  void FillPencilMarks();
  // An empty board to enter a puzzle on, as one undoable step.
  void EnterPuzzle();
  // The entered clues as a puzzle, checked as a paste is: started when they make one, else the
  // board stays as it is and the read says why.
  PuzzleTextRead StartPuzzle();
  // While a puzzle is entered, the digit that would fill its last empty cell is refused.
  bool RefusesEntryDigit(int digit) const;

  GameSnapshot CurrentGame() override { return board_.CurrentGame(); }
  void RestoreGame(const GameSnapshot& game) override { board_.RestoreGame(game); }

 private:
  // The window's services, with the deal's question about the Difficulty answered from the
  // session's own choice.
  class ChoiceHost : public GameHost {
   public:
    ChoiceHost(SessionWindow& window, GameState& state, const DealChoice& choice)
        : window_(window), state_(state), choice_(choice) {}
    void SetTitle(const std::string& title) override { window_.SetTitle(title); }
    bool IsNewCluesChecked(int clues) const override { return clues == choice_.Clues; }
    bool IsNagVisible() const override { return window_.IsNagVisible(); }
    void FocusMyFocus() override { window_.FocusMyFocus(); }
    void EndProgram() override;

   private:
    SessionWindow& window_;
    GameState& state_;
    const DealChoice& choice_;
  };

  void DealFrom(const ClueIndexTable& index);

  const Clock& clock_;
  GameState state_;
  RandomSource random_;
  GameClock time_{clock_};
  SolvedGameTally tally_;
  DealChoice choice_;
  // Graded the first time a deal or a sheet asks for a level, never at start-up.
  LibraryLevels levels_{state_.Puzzles, state_.ClueIndex};
  SessionBoard board_;
  ChoiceHost host_;
  PlayerTools tools_{state_, board_, board_};
};

}  // namespace gridon
