// The board as a screen reader follows it.
#include "board/BoardNarration.h"

#include <utility>

namespace gridon {
namespace {

constexpr int kCellCount = 81;

bool CursorOnBoard(const GameState& state) {
  return state.CursorX >= 0 && state.CursorX < 9 && state.CursorY >= 0 && state.CursorY < 9;
}

}  // namespace

BoardNarration::BoardNarration(const GameState& state) : state_(state) {
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) shown_[x][y] = LookOf(state_, x, y, false);
  }
}

BoardNarration::BoardNarration(const GameState& state, const BoardLook& look)
    : BoardNarration(state) {
  look_ = &look;
}

void BoardNarration::GridDrawn() {
  markedInARow_ = 0;
  // The grid is empty now; the cells' names change only as they are drawn again, but no cross
  // and no verdict outlive the grid.
  for (auto& column : shown_) {
    for (CellLook& look : column) look.Crossed = false;
  }
  pendingWords_.clear();
  SetVerdict("");
}

void BoardNarration::CellDrawn() {
  markedInARow_ = 0;
  Redrawn(false, true);
}

void BoardNarration::CursorDrawn() {
  markedInARow_ = 0;
  Redrawn(false, true);
  if (!CursorOnBoard(state_)) return;
  if (state_.CursorX != focusX_ || state_.CursorY != focusY_) {
    focusX_ = state_.CursorX;
    focusY_ = state_.CursorY;
    if (listener_ != nullptr) listener_->CellFocused(focusX_, focusY_);
  }
  SayPendingWords();
}

void BoardNarration::CellMarkedDrawn() {
  if (!CursorOnBoard(state_)) return;
  const int x = state_.CursorX;
  const int y = state_.CursorY;
  // A crossed-out board is drawn without the comfort accents.
  Redrawn(state_.Entry[x][y] != state_.Solution[x][y], false);
  // The end of the game draws every cell marked, one after another; a verdict met twice (a
  // nested digit judges the board again) is given once.
  if (++markedInARow_ % kCellCount != 0) return;
  CellSet crossed;
  for (int cx = 0; cx < 9; ++cx) {
    for (int cy = 0; cy < 9; ++cy) crossed.set(CellIndex(cx, cy), shown_[cx][cy].Crossed);
  }
  const int wrong = static_cast<int>(crossed.count());
  // The crosses are seen at a glance; a listener hears where they are with the count.
  SetVerdict(wrong == 0 ? DescribeVerdict(0)
                        : DescribeVerdict(wrong) + ". " + DescribeWrongCells(crossed));
}

void BoardNarration::SuccessShown(const std::string& time) {
  markedInARow_ = 0;
  SetVerdict(DescribeVerdict(0, time));
}

void BoardNarration::CellInputAsked() {
  if (!state_.Playing || !CursorOnBoard(state_)) return;
  if (state_.Given[state_.CursorX][state_.CursorY] == 0) return;
  if (listener_ != nullptr) listener_->ChangeSaid(DescribeRefusal());
}

void BoardNarration::CellRestoredAfterVerdict(int x, int y, const CellLook& before) {
  if (state_.CursorX != x || state_.CursorY != y) return;
  const std::string words = DescribeChange(before, LookOf(state_, x, y, false));
  if (!words.empty() && listener_ != nullptr) listener_->ChangeSaid(words);
}

void BoardNarration::WholeBoardChanged(const std::string& words) {
  if (!words.empty() && listener_ != nullptr) listener_->ChangeSaid(words);
}

std::string BoardNarration::CellName(int x, int y) const {
  return DescribeCell(shown_[x][y], x, y);
}

void BoardNarration::Redrawn(bool crossed, bool accented) {
  if (!CursorOnBoard(state_)) return;
  const int x = state_.CursorX;
  const int y = state_.CursorY;
  const bool clashesShown = accented && look_ != nullptr && look_->ShowClashes;
  const CellLook look = LookOf(state_, x, y, crossed, clashesShown);
  if (look == shown_[x][y]) return;
  // Walks over the whole board (deals, verdicts, games put back) draw with play closed.
  if (state_.Playing) {
    const std::string words = DescribeChange(shown_[x][y], look);
    if (!words.empty()) pendingWords_ = words;
  }
  shown_[x][y] = look;
  if (listener_ != nullptr) listener_->CellChanged(x, y);
}

void BoardNarration::SayPendingWords() {
  if (pendingWords_.empty()) return;
  const std::string words = std::exchange(pendingWords_, {});
  if (listener_ != nullptr) listener_->ChangeSaid(words);
}

void BoardNarration::SetVerdict(const std::string& verdict) {
  if (verdict == verdict_) return;
  verdict_ = verdict;
  if (listener_ != nullptr) listener_->VerdictChanged(verdict_);
}

}  // namespace gridon
