// Tests of the undo history's line of steps and its bounded memory.
#include <gtest/gtest.h>

#include <memory>

#include "player/UndoHistory.h"

namespace gridon {
namespace {

// The entry is narrowed to std::int8_t, so callers pass only small values: the tests here pass 0
// to 8.
UndoStep CellStep(int entry) {
  UndoStep step;
  step.Cell.NewEntry = static_cast<std::int8_t>(entry);
  return step;
}

UndoStep GameStep() {
  UndoStep step;
  step.Game = std::make_unique<GameChange>();
  return step;
}

TEST(UndoHistoryTest, RecordingAfterAnUndoDropsWhatCouldBeRedone) {
  UndoHistory history;
  for (int k = 1; k <= 3; ++k) history.Record(CellStep(k));
  history.StepBack();
  history.StepBack();
  // After recording 1, 2 and 3 and stepping back twice, step 2 is next to redo and step 1 next to
  // undo. Recording the game step then drops steps 2 and 3, which leaves step 1 and the game step.
  ASSERT_EQ(history.NextRedo()->Cell.NewEntry, 2);
  history.Record(GameStep());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Size(), 2u);
  EXPECT_EQ(history.GameChanges(), 1u);
  history.StepBack();
  EXPECT_EQ(history.NextUndo()->Cell.NewEntry, 1);
}

TEST(UndoHistoryTest, TheOldestStepsAreForgottenBeyondTheBounds) {
  UndoHistory history;
  const std::size_t cells = UndoHistory::kMostSteps + 10;
  // k % 9 keeps every entry within 0 to 8, so the narrowing in CellStep never changes a value.
  for (std::size_t k = 0; k < cells; ++k) history.Record(CellStep(static_cast<int>(k % 9)));
  EXPECT_EQ(history.Size(), UndoHistory::kMostSteps);
  for (std::size_t k = 0; k < UndoHistory::kMostGameChanges + 5; ++k) history.Record(GameStep());
  EXPECT_EQ(history.GameChanges(), UndoHistory::kMostGameChanges);
  EXPECT_LE(history.MemoryHeld(), UndoHistory::kMostSteps * sizeof(UndoStep) +
                                      UndoHistory::kMostGameChanges * sizeof(GameChange));
  // Every step held can still be undone, newest first.
  std::size_t undone = 0;
  while (history.CanUndo()) {
    history.StepBack();
    ++undone;
  }
  // Size is read after the loop, so this holds only if stepping back keeps each step held and
  // every kept step could be undone.
  EXPECT_EQ(undone, history.Size());
}

}  // namespace
}  // namespace gridon
