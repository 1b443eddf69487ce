// A hint of one step from the player's board: a mistake first, otherwise the easiest step the
// ladder finds, in three stages (where and what, the reasoning, what applying it changes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/Hint.h"
#include "solver/Step.h"
#include "solver/StepPicture.h"

namespace gridon {

enum class HintStepKind {
  Step,        // the easiest step on the board as it stands
  WrongEntry,  // an entry differs from the solution
  WrongMarks,  // an open cell's pencil marks leave out its digit
  Solved,      // every cell is filled and right
  None,        // no hint: the board has no known single solution (a puzzle being entered)
};

// A cell's pencil marks after the hint is applied.
struct MarkChange {
  BoardCell Cell;
  std::uint16_t Marks = 0;
  bool operator==(const MarkChange&) const = default;
};

struct HintStep {
  HintStepKind Kind = HintStepKind::None;
  // The step and its picture (for Kind::Step).
  gridon::Step Step;
  StepPicture Picture;
  // Stage 1: where and which technique, "Box 5: a hidden single"; for a mistake, that there is
  // one, without the digit.
  std::string Brief;
  // Stage 2: the step's whole sentence, as the first line of the puzzle's explanation from this
  // board; and its short form for a few lines (the sentence itself when that is short).
  std::string Sentence;
  std::string Summary;
  // The cells to outline.
  std::vector<BoardCell> Cells;
  // Stage 3: the digit to place (Digit 0 when the step places none) or the cells' new marks.
  // A mistake in an entry changes nothing here: the way back is the player's to choose.
  BoardCell Cell;
  int Digit = 0;
  std::vector<MarkChange> Marks;
};

// Sentences longer than this many characters get a summary of their own.
inline constexpr std::size_t kLongestUnsummarisedSentence = 160;

// The hint for the player's board.
HintStep NextHintStep(const HintBoard& board);

// The first open cell, reading row by row from the top left, whose pencil marks are set but
// leave out the solution's digit.
std::optional<BoardCell> FirstWrongMarks(const HintBoard& board);

}  // namespace gridon
