// The hint's stages: worked out once at the first press, shown over the board, spoken, applied.
#include "window/hints/HintController.h"

#include <utility>

#include "solver/StepWording.h"
#include "window/QtText.h"

namespace gridon {
namespace {

constexpr const char* kOfferBackToRight =
    "Choose Edit > \"Back to Last Right Board\" to take back your steps to the last board with no "
    "mistake.";

HintBoard BoardOf(const GameState& state) {
  HintBoard board;
  board.Given = state.Given;
  board.Entry = state.Entry;
  board.Marks = state.Marks;
  board.Solution = state.Solution;
  return board;
}

// "row 5, column 5 and row 6, column 2": the outlined cells, for a screen reader.
std::string CellsSpoken(const std::vector<BoardCell>& cells) {
  std::string text;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (k > 0) text += k + 1 == cells.size() ? " and " : ", ";
    text += CellName(CellAt(cells[k].X, cells[k].Y));
  }
  return text;
}

}  // namespace

HintController::HintController(const GameState& state, QWidget* boardArea, QWidget* cover,
                               Announcer& announcer, PlaceDigit place, SetMarks mark)
    : state_(state),
      overlay_(new HintOverlay(boardArea)),
      announcer_(announcer),
      place_(std::move(place)),
      mark_(std::move(mark)) {
  overlay_->stackUnder(cover);
}

bool HintController::Press() {
  if (stage_ == 0) {
    hint_ = NextHintStep(BoardOf(state_));
    // A solved board has nothing to hint, nor one being entered; a finished one with crosses
    // still has its mistake.
    if (hint_.Kind == HintStepKind::Solved || hint_.Kind == HintStepKind::None) return false;
    if (hint_.Kind == HintStepKind::Step && !state_.Playing) return false;
    stage_ = 1;
    // A wrong entry is not yet shown where; wrong marks and a step outline their cells.
    const bool where = hint_.Kind != HintStepKind::WrongEntry;
    const std::vector<BoardCell> cells = where ? hint_.Cells : std::vector<BoardCell>{};
    std::string spoken = hint_.Brief;
    if (where) spoken += ". Outlined: " + CellsSpoken(cells);
    ShowStage(cells, false, hint_.Brief, hint_.Brief, spoken);
    return true;
  }
  if (stage_ == 1) {
    stage_ = 2;
    ShowStage(hint_.Cells, hint_.Kind == HintStepKind::Step, hint_.Sentence, hint_.Summary,
              hint_.Sentence);
    return false;
  }
  if (hint_.Kind == HintStepKind::WrongEntry) {
    stage_ = 3;
    ShowStage(hint_.Cells, false, kOfferBackToRight, kOfferBackToRight, kOfferBackToRight);
    return false;
  }
  // Applying is a move: the hint leaves first, and the play rules or the marks draw it.
  const HintStep applying = hint_;
  Leave();
  if (applying.Digit != 0) {
    place_(applying.Cell.X, applying.Cell.Y, applying.Digit);
  } else {
    mark_(applying.Marks);
    // A placement is heard as any entry is; marks changed elsewhere are told.
    const std::string where = CellName(CellAt(applying.Cell.X, applying.Cell.Y));
    announcer_.Say(FromStd(applying.Kind == HintStepKind::WrongMarks
                               ? "The pencil marks of " + where + " are its candidates."
                               : "Applied: " + SummaryOfStep(applying.Step)));
  }
  return false;
}

void HintController::ShowStage(const std::vector<BoardCell>& cells, bool picture,
                               const std::string& text, const std::string& shortText,
                               const std::string& spoken) {
  text_ = FromStd(spoken);
  std::vector<BoardCell> named = cells;
  for (const Candidate& e : hint_.Step.Eliminations)
    named.push_back({CellColumn(e.Cell), CellRow(e.Cell)});
  overlay_->Show(cells, named, picture ? &hint_.Picture : nullptr, FromStd(text),
                 FromStd(shortText));
  // The whole sentence is there to read again, whatever the box shows.
  overlay_->setAccessibleName(FromStd(text));
  overlay_->setAccessibleDescription(FromStd(hint_.Sentence));
  announcer_.Say(text_);
}

void HintController::Leave() {
  if (stage_ == 0) return;
  stage_ = 0;
  text_.clear();
  overlay_->hide();
}

}  // namespace gridon
