// The board as a screen reader follows it: which cell has the cursor, what each cell shows and
// the verdict, learnt from the drawing operations alone.
#pragma once

#include <array>
#include <string>

#include "board/CellAccent.h"
#include "board/CellDescription.h"
#include "core/GameState.h"

namespace gridon {

// Told what a listener must pass on: the cursor went to another cell, a cell shows something
// else, what the player just did to the cursor's cell, a verdict was given or withdrawn.
class NarrationListener {
 public:
  virtual ~NarrationListener() = default;
  virtual void CellFocused(int x, int y) = 0;
  virtual void CellChanged(int x, int y) = 0;
  // A short saying of what changed in the cursor's cell in play ("5", "cleared", "mark 3 on",
  // "given, unchanged"), once the cursor is drawn on it.
  virtual void ChangeSaid(const std::string& words) = 0;
  // The new verdict, or "" when a new board withdraws the old one.
  virtual void VerdictChanged(const std::string& verdict) = 0;
};

// Every drawing of the board passes through the window, whoever draws (the deal, play, the
// generator, a restored game), so the window reports each drawing here and nothing in the play
// rules needs to know about screen readers. What is reported follows the screen: a cell drawn
// at the cursor shows its state from then on, a cursor drawn is the focus, a cross lasts until
// the cell is drawn over.
class BoardNarration {
 public:
  explicit BoardNarration(const GameState& state);
  // Follows the renderer's options too: while `look` shows clashes, a cell drawn plain or as the
  // cursor names the cells it clashes with, as its colour shows them.
  BoardNarration(const GameState& state, const BoardLook& look);

  void SetListener(NarrationListener* listener) { listener_ = listener; }

  // The drawing operations, each reported right after it has drawn.
  void GridDrawn();
  void CellDrawn();
  void CursorDrawn();
  void CellMarkedDrawn();
  // `time` is the game's final time, "" when there is none to tell.
  void SuccessShown(const std::string& time = "");
  // A digit, a clear or a mark is asked for in the cursor's cell; told before it is handled. A
  // given refuses it and draws nothing, so that is said here.
  void CellInputAsked();
  // A cell's undo or redo while a verdict stood: the whole game was drawn again with play closed,
  // which says nothing, and the cursor put on the cell. Its change from `before` is said now.
  void CellRestoredAfterVerdict(int x, int y, const CellLook& before);
  // A step over the whole board was taken: its words (DescribeBoardChange) are said as a change
  // in play is, since its cells were drawn as a walk, which says nothing.
  void WholeBoardChanged(const std::string& words);

  // The cell's name as DescribeCell words it.
  std::string CellName(int x, int y) const;
  // The cell the cursor was last drawn on; false before any.
  bool HasFocus() const { return focusX_ >= 0; }
  int FocusX() const { return focusX_; }
  int FocusY() const { return focusY_; }
  // "" while no verdict stands.
  const std::string& Verdict() const { return verdict_; }

 private:
  // The cursor's cell was drawn anew: tell the listener when it shows something else now, and
  // keep the words for that change while play is open.
  void Redrawn(bool crossed, bool accented);
  void SayPendingWords();
  void SetVerdict(const std::string& verdict);

  const GameState& state_;
  const BoardLook* look_ = nullptr;
  NarrationListener* listener_ = nullptr;
  // What each cell showed when last reported, [x][y].
  std::array<std::array<CellLook, 9>, 9> shown_{};
  int focusX_ = -1;
  int focusY_ = -1;
  // Crossed cells drawn since the last other drawing: a whole walk ends in a verdict.
  int markedInARow_ = 0;
  // What the player changed in play, said once the cursor is drawn: the focus comes first.
  std::string pendingWords_;
  std::string verdict_;
};

}  // namespace gridon
