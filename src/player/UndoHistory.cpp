// The player's undo history.
#include "player/UndoHistory.h"

#include <utility>

namespace gridon {

void UndoHistory::Record(UndoStep step) {
  // Drops the redoable steps, keeping gameChanges_ equal to the number of held steps with a game.
  while (steps_.size() > done_) {
    if (steps_.back().Game) --gameChanges_;
    steps_.pop_back();
  }
  if (step.Game) ++gameChanges_;
  // After the push, the trimming below forgets the oldest steps until both limits hold.
  steps_.push_back(std::move(step));
  ++done_;
  while (steps_.size() > kMostSteps || gameChanges_ > kMostGameChanges) ForgetOldest();
}

void UndoHistory::StepBack() {
  if (CanUndo()) --done_;
}

void UndoHistory::StepForward() {
  if (CanRedo()) ++done_;
}

std::size_t UndoHistory::MemoryHeld() const {
  return steps_.size() * sizeof(UndoStep) + gameChanges_ * sizeof(GameChange);
}

void UndoHistory::ForgetOldest() {
  if (steps_.front().Game) --gameChanges_;
  steps_.pop_front();
  // Every index shifts down by one; the guard keeps done_ from wrapping below zero.
  if (done_ > 0) --done_;
}

void UndoHistory::Clear() {
  steps_.clear();
  done_ = 0;
  gameChanges_ = 0;
}

}  // namespace gridon
