// The hint's stages: worked out once at the first press, shown over the board, spoken, placed.
#include "window/HintController.h"

#include <QAccessible>
#include <utility>

#include "window/BoardAccessible.h"

namespace gridon {
namespace {

constexpr const char* kOfferBackToRight =
    "Choose Edit > \"Back to Last Right Board\" to take back your steps to the last board with no "
    "mistake.";

QString FromStd(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

HintBoard BoardOf(const GameState& state) {
  HintBoard board;
  board.Given = state.Given;
  board.Entry = state.Entry;
  board.Marks = state.Marks;
  board.Solution = state.Solution;
  return board;
}

}  // namespace

std::string TimeWithHints(const std::string& time, int hints) {
  if (hints <= 0 || time.empty()) return time;
  return time + " with " + std::to_string(hints) + (hints == 1 ? " hint" : " hints");
}

void AnnounceHint(QWidget& notice, const QString& text) {
  notice.setAccessibleName(text);
  notice.setVisible(!text.isEmpty());
  if (text.isEmpty() || !QAccessible::isActive()) return;
  QAccessibleEvent alert(&notice, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

HintController::HintController(const GameState& state, QWidget* boardArea, QWidget* cover,
                               Announcer& announcer, PlaceDigit place)
    : state_(state),
      overlay_(new HintOverlay(boardArea)),
      notice_(new VerdictNotice(&announcer)),
      place_(std::move(place)) {
  notice_->setObjectName(QStringLiteral("HintNotice"));
  overlay_->stackUnder(cover);
}

void HintController::Press() {
  if (stage_ == 0) {
    hint_ = MakeHint(BoardOf(state_));
    // A solved board has nothing to hint; a finished one with crosses still has its mistake.
    if (hint_.Kind == HintKind::Solved) return;
    if (hint_.Kind == HintKind::Step && !state_.Playing) return;
    ++used_;
    stage_ = 1;
    ShowStage(hint_.Kind == HintKind::Step ? hint_.Cells : std::vector<BoardCell>{}, hint_.Brief);
    return;
  }
  if (stage_ == 1) {
    stage_ = 2;
    ShowStage(hint_.Cells, hint_.Sentence);
    return;
  }
  if (hint_.Kind == HintKind::Mistake) {
    stage_ = 3;
    ShowStage(hint_.Cells, kOfferBackToRight);
    return;
  }
  // The placement is a move: the hint leaves first, and the play rules draw and judge it.
  const Hint placing = hint_;
  Leave();
  place_(placing.Cell.X, placing.Cell.Y, placing.Digit);
}

void HintController::ShowStage(const std::vector<BoardCell>& cells, const std::string& text) {
  text_ = FromStd(text);
  overlay_->Show(cells, text_);
  AnnounceHint(*notice_, text_);
}

void HintController::Leave() {
  if (stage_ == 0) return;
  stage_ = 0;
  text_.clear();
  overlay_->hide();
  AnnounceHint(*notice_, {});
}

}  // namespace gridon
