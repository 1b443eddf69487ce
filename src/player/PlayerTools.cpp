// The player's tools around the play rules: undo and redo, pencil marks, whole games as steps.
#include "player/PlayerTools.h"

#include <memory>

#include "board/Play.h"
#include "player/PencilMarks.h"

namespace gridon {

void PlayerTools::KeyPress(int& charCode) {
  if (pencilMode_ && state_.Playing && IsDigitCode(charCode) && CursorOnBoard(state_)) {
    const int digit = charCode - kCodeOfZero;
    // Swallowed like a digit on a given: a mark key never reaches the focus holder.
    charCode = 0;
    ChangeMarks(digit);
    return;
  }
  WriteDigit(charCode);
}

// The play rules' click, with the digit recorded or turned into a mark on its way.
void PlayerTools::DigitButton(GameHost& host, int index) {
  if (host.IsNagVisible() || index < 0 || index > 9) {
    DigitButtonClick(state_, board_, host, index);
    return;
  }
  if (!pencilMode_) {
    int charCode = kCodeOfZero + index;
    WriteDigit(charCode);
  } else if (state_.Playing && CursorOnBoard(state_)) {
    ChangeMarks(index);
  }
  host.FocusMyFocus();
}

void PlayerTools::ToggleMark(int digit) {
  if (!state_.Playing || !CursorOnBoard(state_) || digit < 1 || digit > 9) return;
  ChangeMarks(digit);
}

void PlayerTools::PlaceDigit(int x, int y, int digit) {
  if (!state_.Playing || x < 0 || x > 8 || y < 0 || y > 8 || digit < 1 || digit > 9) return;
  if (CursorOnBoard(state_)) board_.DrawCell();
  state_.CursorX = x;
  state_.CursorY = y;
  int charCode = kCodeOfZero + digit;
  WriteDigit(charCode);
}

void PlayerTools::WriteDigit(int& charCode) {
  if (state_.Playing && IsDigitCode(charCode) && CursorOnBoard(state_)) {
    const int x = state_.CursorX;
    const int y = state_.CursorY;
    const std::int32_t digit = charCode - kCodeOfZero;
    if (state_.Given[x][y] == 0 && state_.Entry[x][y] != digit) {
      const std::uint16_t marks = state_.Marks[x][y];
      const std::bitset<81> peers =
          removeMarksOnEntry_ && digit > 0 ? PeersMarked(x, y, digit) : std::bitset<81>{};
      Record({static_cast<std::int8_t>(x), static_cast<std::int8_t>(y),
              static_cast<std::int8_t>(state_.Entry[x][y]), static_cast<std::int8_t>(digit), marks,
              marks},
             peers);
      // Before the play rules draw and judge the digit, so their drawing lets events run on a
      // board that is already what the step says.
      SetPeerMarks(peers, digit, false);
    }
  }
  gridon::KeyPress(state_, board_, charCode);
}

void PlayerTools::ChangeMarks(int digit) {
  const int x = state_.CursorX;
  const int y = state_.CursorY;
  if (!ShowsMarks(state_, x, y)) return;
  const std::uint16_t before = state_.Marks[x][y];
  const std::uint16_t after = MarksAfterKey(before, digit);
  if (after == before) return;
  const auto entry = static_cast<std::int8_t>(state_.Entry[x][y]);
  Record({static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), entry, entry, before, after});
  ShowCell(x, y, state_.Entry[x][y], after);
}

void PlayerTools::Record(const CellChange& change, const std::bitset<81>& peerMarksCleared) {
  SettleDeal();
  ++changes_;
  history_.Record(UndoStep{change, nullptr, peerMarksCleared});
}

std::bitset<81> PlayerTools::PeersMarked(int x, int y, std::int32_t digit) const {
  std::bitset<81> cells;
  const auto bit = static_cast<std::uint16_t>(1u << (digit - 1));
  const auto note = [&](int px, int py) {
    if ((px != x || py != y) && (state_.Marks[px][py] & bit) != 0) cells.set(px * 9 + py);
  };
  for (int k = 0; k < 9; ++k) {
    note(x, k);
    note(k, y);
    note(x / 3 * 3 + k % 3, y / 3 * 3 + k / 3);
  }
  return cells;
}

void PlayerTools::SetPeerMarks(const std::bitset<81>& cells, std::int32_t digit, bool on) {
  if (cells.none() || digit < 1 || digit > 9) return;
  const auto bit = static_cast<std::uint16_t>(1u << (digit - 1));
  const int cursorX = state_.CursorX;
  const int cursorY = state_.CursorY;
  for (int k = 0; k < 81; ++k) {
    if (!cells.test(static_cast<std::size_t>(k))) continue;
    const int x = k / 9;
    const int y = k % 9;
    auto& marks = state_.Marks[x][y];
    marks = static_cast<std::uint16_t>(on ? marks | bit : marks & ~bit);
    // A verdict on the board is redrawn whole by whoever reopens play.
    if (!state_.Playing || !ShowsMarks(state_, x, y)) continue;
    state_.CursorX = x;
    state_.CursorY = y;
    board_.DrawCell();
  }
  state_.CursorX = cursorX;
  state_.CursorY = cursorY;
}

bool PlayerTools::BeginDeal() {
  if (pendingDeal_ != nullptr) return false;
  auto change = std::make_unique<GameChange>();
  change->Before = games_.CurrentGame();
  GameChange* pending = change.get();
  history_.Record(UndoStep{{}, std::move(change), {}});
  ++changes_;
  pendingDeal_ = pending;
  return true;
}

void PlayerTools::EndDeal(bool own) {
  if (own) SettleDeal();
}

void PlayerTools::SettleDeal() {
  if (pendingDeal_ == nullptr) return;
  GameChange* pending = pendingDeal_;
  pendingDeal_ = nullptr;
  pending->After = games_.CurrentGame();
}

bool PlayerTools::PutGame(const GameSnapshot& game) {
  if (WholeGameRefused()) return false;
  SettleDeal();
  auto change = std::make_unique<GameChange>();
  change->Before = games_.CurrentGame();
  change->After = game;
  history_.Record(UndoStep{{}, std::move(change), {}});
  ++changes_;
  RestoreWholeGame(game);
  return true;
}

bool PlayerTools::Undo() {
  if (WholeGameRefused()) return false;
  SettleDeal();
  const UndoStep* step = history_.NextUndo();
  if (step == nullptr) return false;
  history_.StepBack();
  ++changes_;
  if (step->Game) {
    // A copy: steps recorded while the game is drawn may drop this one.
    const GameSnapshot before = step->Game->Before;
    RestoreWholeGame(before);
    return true;
  }
  const CellChange& cell = step->Cell;
  SetPeerMarks(step->PeerMarksCleared, cell.NewEntry, true);
  ShowCell(cell.X, cell.Y, cell.OldEntry, cell.OldMarks);
  return true;
}

bool PlayerTools::Redo() {
  if (WholeGameRefused()) return false;
  SettleDeal();
  const UndoStep* step = history_.NextRedo();
  if (step == nullptr) return false;
  history_.StepForward();
  ++changes_;
  if (step->Game) {
    const GameSnapshot after = step->Game->After;
    RestoreWholeGame(after);
    return true;
  }
  const CellChange cell = step->Cell;
  SetPeerMarks(step->PeerMarksCleared, cell.NewEntry, false);
  const bool writesDigit = cell.NewEntry != cell.OldEntry;
  if (writesDigit && state_.Playing && state_.Given[cell.X][cell.Y] == 0) {
    // Through the play rules, so the digit that fills the board is judged as it was.
    if (CursorOnBoard(state_)) board_.DrawCell();
    state_.CursorX = cell.X;
    state_.CursorY = cell.Y;
    int charCode = kCodeOfZero + cell.NewEntry;
    gridon::KeyPress(state_, board_, charCode);
    return true;
  }
  ShowCell(cell.X, cell.Y, cell.NewEntry, cell.NewMarks);
  return true;
}

void PlayerTools::ShowCell(int x, int y, std::int32_t entry, std::uint16_t marks) {
  if (!state_.Playing) {
    // A verdict is on the board: the crosses or the banner go, and play opens again unless the
    // board is still full.
    state_.Entry[x][y] = entry;
    state_.Marks[x][y] = marks;
    state_.CursorX = x;
    state_.CursorY = y;
    RestoreWholeGame(games_.CurrentGame());
    return;
  }
  if (CursorOnBoard(state_)) board_.DrawCell();
  state_.Entry[x][y] = entry;
  state_.Marks[x][y] = marks;
  state_.CursorX = x;
  state_.CursorY = y;
  board_.DrawCell();
  board_.DrawCursor();
}

void PlayerTools::RestoreWholeGame(const GameSnapshot& game) {
  ++wholeGames_;
  games_.RestoreGame(game);
  --wholeGames_;
}

}  // namespace gridon
