// The generator's exhaustive search: its working board and the loop that runs its steps until
// something the generator must handle comes up (a redraw, a full solution, the end, QuitFlag).
#pragma once

#include <array>
#include <cstdint>

namespace gridon {

inline constexpr int kSearchCells = 81;
inline constexpr int kSearchLastCell = 80;
// The search redraws the board and yields when this many steps have passed since the last time.
inline constexpr std::int32_t kStepsPerRedraw = 100000;

// Cells are named by their number t = 9x + y (column x, row y), the order of a puzzle line.
// Digits are bits: bit e of a mask stands for digit e (1..9). Everything the loop reads lies in
// this one object, so that it is reached through one base address.
struct SearchBoard {
  SearchBoard();

  // The used marks: one mask per column (0..8), row (9..17) and block (18..26); mask 27 stays
  // empty and stands for "no cell".
  std::array<std::uint32_t, 32> Used{};
  // The masks that cover each cell.
  std::array<std::uint8_t, kSearchCells> ColumnUnit{};
  std::array<std::uint8_t, kSearchCells> RowUnit{};
  std::array<std::uint8_t, kSearchCells> BlockUnit{};

  std::array<std::uint8_t, kSearchCells> Entry{};
  std::array<std::uint8_t, kSearchCells> Given{};
  // For every cell on the search path, the digits still to try there: the free digits found when
  // the search arrived at the cell, less those tried since. A digit above the cell's current one
  // that is free now is exactly one of these, so coming back to a cell reads no mask.
  std::array<std::uint32_t, kSearchCells> Untried{};

  // The nearest cells after and before each cell that are not givens (81 and -1 past the ends),
  // the masks of the next one (27 past the end), and whether a cell sees (shares a column, row or
  // block with) the next open cell and the one after that: ~0 if so, else 0.
  std::array<std::int8_t, kSearchCells> NextOpen{};
  std::array<std::int8_t, kSearchCells> PreviousOpen{};
  std::array<std::uint8_t, kSearchCells> NextColumnUnit{};
  std::array<std::uint8_t, kSearchCells> NextRowUnit{};
  std::array<std::uint8_t, kSearchCells> NextBlockUnit{};
  std::array<std::uint32_t, kSearchCells> SeesNext{};
  std::array<std::uint32_t, kSearchCells> SeesSecond{};

  std::array<std::uint8_t, 1024> BitCount{};

  // Where the search stands: the cell of the next step, the steps left until the next redraw,
  // and the cell of the last failure since the last redraw (-1: none).
  int T = 0;
  std::int32_t StepsToRedraw = kStepsPerRedraw;
  int LastFailure = -1;

  std::uint32_t FreeAt(int t) const {
    return ~(Used[ColumnUnit[t]] | Used[RowUnit[t]] | Used[BlockUnit[t]]) & 0x3FEu;
  }
  void Mark(int t, std::uint32_t digitBit) {
    Used[ColumnUnit[t]] |= digitBit;
    Used[RowUnit[t]] |= digitBit;
    Used[BlockUnit[t]] |= digitBit;
  }
  void Clear(int t, std::uint32_t digitBit) {
    Used[ColumnUnit[t]] &= ~digitBit;
    Used[RowUnit[t]] &= ~digitBit;
    Used[BlockUnit[t]] &= ~digitBit;
  }
  bool Sees(int a, int b) const {
    return ColumnUnit[a] == ColumnUnit[b] || RowUnit[a] == RowUnit[b] ||
           BlockUnit[a] == BlockUnit[b];
  }

  // Recomputes the tables about open cells after the givens changed.
  void LinkOpenCells();
  // Turns cell t, holding a digit of the full solution just met, into a given.
  void MakeGiven(int t);
};

enum class SearchPause { Redraw, FullSolution, Exhausted, Quit };

// Runs search steps from board.T until one of the pauses; board.T is then the cell of the step
// in hand. `stepCounted` resumes a step that was counted (and paused for its redraw) already.
SearchPause RunSearch(SearchBoard& board, const bool& quitFlag, bool stepCounted);

}  // namespace gridon
