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
// Digits are bits: bit e of a mask stands for digit e (1..9).
struct SearchBoard {
  SearchBoard();

  // The used marks: one mask per column (0..8), row (9..17) and block (18..26).
  std::array<std::uint32_t, 32> Used{};
  // Which masks cover a cell: column | row << 8 | block << 16. Kept here rather than in a static
  // table so that the loop reaches everything through one base address.
  std::array<std::uint32_t, kSearchCells> Units{};
  // For every cell on the search path, the digits still to try there: the free digits found when
  // the search arrived at the cell, less those tried since. A digit above the cell's current one
  // that is free now is exactly one of these, so a return to the cell needs no mask reads.
  std::array<std::uint32_t, kSearchCells> Untried{};
  // ~0 where a cell and the next cell that is not a given lie in one column, row or block.
  std::array<std::uint32_t, kSearchCells> SharesWithNext{};
  std::array<std::uint8_t, 1024> BitCount{};
  // The nearest cells after and before each cell that are not givens: 81 and -1 past the ends.
  std::array<std::int8_t, kSearchCells> NextOpen{};
  std::array<std::int8_t, kSearchCells> PreviousOpen{};
  std::array<std::uint8_t, kSearchCells> Entry{};
  std::array<std::uint8_t, kSearchCells> Given{};

  // Where the search stands: the cell of the next step, the steps left until the next redraw,
  // and the cell of the last failure since the last redraw (-1: none).
  int T = 0;
  std::int32_t StepsToRedraw = kStepsPerRedraw;
  int LastFailure = -1;

  std::uint32_t FreeAt(int t) const {
    const std::uint32_t units = Units[t];
    return ~(Used[units & 0xFF] | Used[(units >> 8) & 0xFF] | Used[units >> 16]) & 0x3FEu;
  }
  void Mark(int t, std::uint32_t digitBit) {
    const std::uint32_t units = Units[t];
    Used[units & 0xFF] |= digitBit;
    Used[(units >> 8) & 0xFF] |= digitBit;
    Used[units >> 16] |= digitBit;
  }
  void Clear(int t, std::uint32_t digitBit) {
    const std::uint32_t units = Units[t];
    Used[units & 0xFF] &= ~digitBit;
    Used[(units >> 8) & 0xFF] &= ~digitBit;
    Used[units >> 16] &= ~digitBit;
  }
  bool ShareAUnit(int a, int b) const;

  // Recomputes NextOpen, PreviousOpen and SharesWithNext after the givens changed.
  void LinkOpenCells();
  // Turns cell t, holding a digit of the full solution just met, into a given.
  void MakeGiven(int t);
};

enum class SearchPause { Redraw, FullSolution, Exhausted, Quit };

// Runs search steps from board.T until one of the pauses; board.T is then the cell of the step
// in hand. `stepCounted` resumes a step that was counted (and paused for its redraw) already.
SearchPause RunSearch(SearchBoard& board, const bool& quitFlag, bool stepCounted);

}  // namespace gridon
