// The hint's stages: worked out once at the first press, shown over the board, spoken, placed.
#include "window/hints/HintController.h"

#include <QAccessible>
#include <utility>

#include "window/QtText.h"
#include "window/access/BoardAccessible.h"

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

}  // namespace

HintController::HintController(const GameState& state, QWidget* boardArea, QWidget* cover,
                               Announcer& announcer, PlaceDigit place)
    : state_(state),
      overlay_(new HintOverlay(boardArea)),
      notice_(new VerdictNotice(&announcer)),
      place_(std::move(place)) {
  notice_->setObjectName(QStringLiteral("HintNotice"));
  overlay_->stackUnder(cover);
}

bool HintController::Press() {
  if (stage_ == 0) {
    hint_ = MakeHint(BoardOf(state_));
    // A solved board has nothing to hint; a finished one with crosses still has its mistake.
    if (hint_.Kind == HintKind::Solved) return false;
    if (hint_.Kind == HintKind::Step && !state_.Playing) return false;
    stage_ = 1;
    ShowStage(hint_.Kind == HintKind::Step ? hint_.Cells : std::vector<BoardCell>{}, hint_.Brief);
    return true;
  }
  if (stage_ == 1) {
    stage_ = 2;
    ShowStage(hint_.Cells, hint_.Sentence);
    return false;
  }
  if (hint_.Kind == HintKind::Mistake) {
    stage_ = 3;
    ShowStage(hint_.Cells, kOfferBackToRight);
    return false;
  }
  // The placement is a move: the hint leaves first, and the play rules draw and judge it.
  const Hint placing = hint_;
  Leave();
  place_(placing.Cell.X, placing.Cell.Y, placing.Digit);
  return false;
}

void HintController::ShowStage(const std::vector<BoardCell>& cells, const std::string& text) {
  text_ = FromStd(text);
  overlay_->Show(cells, text_);
  AnnounceNotice(*notice_, text_);
}

void HintController::Leave() {
  if (stage_ == 0) return;
  stage_ = 0;
  text_.clear();
  overlay_->hide();
  AnnounceNotice(*notice_, {});
}

}  // namespace gridon
