// The player's undo history: changes of single cells and whole deals, with a bounded memory.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "player/GameSnapshot.h"

namespace gridon {

// One cell's entry and pencil marks before and after an accepted digit, clear or mark change.
struct CellChange {
  std::int8_t X = 0;
  std::int8_t Y = 0;
  std::int8_t OldEntry = 0;
  std::int8_t NewEntry = 0;
  std::uint16_t OldMarks = 0;
  std::uint16_t NewMarks = 0;
};

// A whole game replaced by another: a deal, a pasted puzzle, a resumed game.
struct GameChange {
  GameSnapshot Before;
  GameSnapshot After;
};

// One undoable step: a cell change, or a game change when Game is set. A digit entered with
// Edit > "Remove Marks on Entry" on also took its mark out of the cells in PeerMarksCleared,
// numbered x * 9 + y, in the same step.
struct UndoStep {
  CellChange Cell;
  std::unique_ptr<GameChange> Game;
  std::bitset<81> PeerMarksCleared;
};

// A straight line of steps with a position in it: the steps before the position are done and can
// be undone, those after it were undone and can be redone. Recording a step drops the redoable
// ones. When more than kMostSteps steps, or more than kMostGameChanges game changes, are held,
// the oldest steps are forgotten, so the history never holds more than
// kMostSteps * sizeof(UndoStep) + kMostGameChanges * sizeof(GameChange) bytes of steps.
class UndoHistory {
 public:
  static constexpr std::size_t kMostSteps = 100'000;
  static constexpr std::size_t kMostGameChanges = 1'000;

  void Record(UndoStep step);

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // The step the next undo takes back, or the one the next redo does again; null when none.
  const UndoStep* NextUndo() const { return CanUndo() ? &steps_[done_ - 1] : nullptr; }
  const UndoStep* NextRedo() const { return CanRedo() ? &steps_[done_] : nullptr; }
  void StepBack();
  void StepForward();

  // The steps done, oldest first: Done(DoneCount() - 1) is the one the next undo takes back.
  std::size_t DoneCount() const { return done_; }
  const UndoStep& Done(std::size_t index) const { return steps_[index]; }

  // The last step done, which a deal in progress completes once its new game stands.
  UndoStep* LastDone() { return CanUndo() ? &steps_[done_ - 1] : nullptr; }

  // Nothing to undo or redo any more.
  void Clear();

  std::size_t Size() const { return steps_.size(); }
  std::size_t GameChanges() const { return gameChanges_; }
  // The bytes the history holds in its steps and their games.
  std::size_t MemoryHeld() const;

 private:
  void ForgetOldest();

  std::deque<UndoStep> steps_;
  std::size_t done_ = 0;
  std::size_t gameChanges_ = 0;
};

}  // namespace gridon
