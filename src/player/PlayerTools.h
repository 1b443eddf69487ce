// The player's tools around the play rules: undo and redo, pencil marks, whole games as steps.
#pragma once

#include <bitset>
#include <cstdint>
#include <utility>

#include "core/BoardDrawing.h"
#include "core/GameHost.h"
#include "core/GameState.h"
#include "player/GameSnapshot.h"
#include "player/UndoHistory.h"

namespace gridon {

// The window's one place to take the game as a whole and the one place to put a whole game back
// (the window adds what lives beside the state there).
class GameHolder {
 public:
  virtual ~GameHolder() = default;
  virtual GameSnapshot CurrentGame() = 0;
  // Puts the game on the board and draws it afresh (PutGameOnBoard).
  virtual void RestoreGame(const GameSnapshot& game) = 0;
};

// Every input that changes the game passes through here, so that each accepted change is
// recorded once, in the order it reached the board. Digits still go through the play rules;
// a refused action records nothing.
//
// Events run inside the drawing, so an action can run nested inside another (see BoardDrawing).
// Each records its step before it draws. Undo, redo and whole games wait for no one: they are
// refused while a deal or a whole game is being drawn with play closed, when the board is not
// yet the game it will be. A deal that runs inside another deal's drawing belongs to the outer
// deal's step.
class PlayerTools {
 public:
  PlayerTools(GameState& state, BoardDrawing& board, GameHolder& games)
      : state_(state), board_(board), games_(games) {}

  // The window's KeyPress: a digit writes an entry, or in pencil mode changes the marks.
  void KeyPress(int& charCode);
  // A digit button: as its digit key, unless the notice panel shows.
  void DigitButton(GameHost& host, int index);
  // Ctrl with a digit: switches that mark in the cursor's cell, in either mode.
  void ToggleMark(int digit);

  // Writes `digit` into (x, y) as its digit key would with the cursor there, whatever the pencil
  // mode: one undoable step through the play rules, so the last digit gets its verdict.
  void PlaceDigit(int x, int y, int digit);

  void SetPencilMode(bool on) { pencilMode_ = on; }
  bool PencilMode() const { return pencilMode_; }
  // Edit > "Remove Marks on Entry": a digit written takes its mark out of every other cell of
  // its row, column and box, in the same undoable step.
  void SetRemoveMarksOnEntry(bool on) { removeMarksOnEntry_ = on; }

  // Runs `deal`, which replaces the game on the board, as one undoable step.
  template <typename DealAction>
  void Deal(DealAction&& deal) {
    const bool own = BeginDeal();
    ++wholeGames_;
    std::forward<DealAction>(deal)();
    --wholeGames_;
    EndDeal(own);
  }
  // Puts `game` on the board as one undoable step, as a deal would leave it; false when refused.
  bool PutGame(const GameSnapshot& game);

  // The game on the board as the history's start: nothing before it to undo, nothing to redo.
  void ForgetHistory() { history_.Clear(); }

  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // False when there is nothing to undo or redo, or the action is refused now.
  bool Undo();
  bool Redo();

  const UndoHistory& History() const { return history_; }
  // Counts every change to the game that went through the history: recorded, undone or redone.
  // The saved game follows it.
  std::uint64_t Changes() const { return changes_; }
  // A change to the game that the history does not hold, such as one more hint used: counted
  // all the same, so the saved game follows it.
  void NoteUnrecordedChange() { ++changes_; }

 private:
  bool BeginDeal();
  void EndDeal(bool own);
  // A deal whose new game was not yet taken gets it now, before anything else is recorded.
  void SettleDeal();
  bool WholeGameRefused() const { return wholeGames_ > 0 && !state_.Playing; }
  void Record(const CellChange& change, const std::bitset<81>& peerMarksCleared = {});
  // The other cells of (x, y)'s row, column and box that hold mark `digit`.
  std::bitset<81> PeersMarked(int x, int y, std::int32_t digit) const;
  // Switches mark `digit` on or off in `cells` and draws those that show it, the cursor put back.
  void SetPeerMarks(const std::bitset<81>& cells, std::int32_t digit, bool on);
  // The digit or clear of the play rules, recorded when the rules will accept it.
  void WriteDigit(int& charCode);
  // A mark key at the cursor: 1..9 switches that mark, 0 empties the set.
  void ChangeMarks(int digit);
  // Shows a cell change: the cell with its new content under the cursor.
  void ShowCell(int x, int y, std::int32_t entry, std::uint16_t marks);
  void RestoreWholeGame(const GameSnapshot& game);

  GameState& state_;
  BoardDrawing& board_;
  GameHolder& games_;
  UndoHistory history_;
  bool pencilMode_ = false;
  bool removeMarksOnEntry_ = false;
  // The deal step still waiting for its new game.
  GameChange* pendingDeal_ = nullptr;
  // Deals and whole games being drawn right now, one inside another's events.
  int wholeGames_ = 0;
  std::uint64_t changes_ = 0;
};

}  // namespace gridon
