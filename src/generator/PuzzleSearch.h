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
// Digits are bits: bit e of a set stands for digit e (1..9). Everything the loop reads lies in
// this one object, so that it is reached through one base address.
struct SearchBoard {
  SearchBoard();

  // The used marks: one mask per column (0..8), row (9..17) and block (18..26); mask 27 stays
  // empty and stands for "no cell". They sit in four vectors of eight (a vector type of GCC and
  // Clang, split up where there are no vector registers), so that marking a digit in the three
  // masks of a cell takes a few whole-vector operations. The search keeps one set for every
  // open cell on its path, with the givens and the digits of the cells before that cell, so
  // that going back any number of cells takes nothing away.
  using MaskLanes = std::uint16_t __attribute__((vector_size(16)));
  struct UsedMasks {
    std::array<MaskLanes, 4> Lanes{};
    std::uint32_t operator[](unsigned unit) const { return Lanes[unit / 8][unit % 8]; }
  };
  alignas(64) std::array<UsedMasks, kSearchCells> Used{};
  // For each cell, all ones in the masks that cover it.
  alignas(64) std::array<UsedMasks, kSearchCells> Covering{};
  // The masks that cover each cell.
  std::array<std::uint8_t, kSearchCells> ColumnUnit{};
  std::array<std::uint8_t, kSearchCells> RowUnit{};
  std::array<std::uint8_t, kSearchCells> BlockUnit{};

  // The digit of each cell on the search path and of each given, as a bit; and the givens.
  std::array<std::uint32_t, kSearchCells> Placed{};
  std::array<std::uint8_t, kSearchCells> Given{};

  // For every open cell on the search path, from when the search arrived there (everything after
  // it is empty again whenever the search comes back, so none of it changes): the digits still
  // to try; the free digits of the next two open cells while this one is empty; and the digits
  // whose subtree ends within those two cells (dead ends).
  std::array<std::uint32_t, kSearchCells> Untried{};
  std::array<std::uint32_t, kSearchCells> FreeNext{};
  std::array<std::uint32_t, kSearchCells> FreeSecond{};
  std::array<std::uint32_t, kSearchCells> Dead{};
  // Where the search goes when the cell has no digit left: the nearest cell before it that
  // still has a digit that is no dead end (-1: none), and the steps that takes, which come back
  // to each cell in between and try its remaining digits there.
  std::array<std::int32_t, kSearchCells> FallBackTo{};
  std::array<std::int32_t, kSearchCells> FallBackSteps{};

  // The open cells (not givens) around each cell: the nearest after and before it (81 and -1
  // past the ends), the masks of the third one after it (27 past the end), and whether the cell
  // sees (shares a column, row or block with) the first, second and third open cell after it:
  // ~0 if so, else 0. NextDeadKey and SecondDeadKey hold the first two of those as table offsets.
  std::array<std::int8_t, kSearchCells> NextOpen{};
  std::array<std::int8_t, kSearchCells> PreviousOpen{};
  std::array<std::uint8_t, kSearchCells> ThirdColumnUnit{};
  std::array<std::uint8_t, kSearchCells> ThirdRowUnit{};
  std::array<std::uint8_t, kSearchCells> ThirdBlockUnit{};
  std::array<std::uint32_t, kSearchCells> SeesNext{};
  std::array<std::uint32_t, kSearchCells> SeesSecond{};
  std::array<std::uint32_t, kSearchCells> SeesThird{};
  std::array<std::uint16_t, kSearchCells> NextDeadKey{};
  std::array<std::uint16_t, kSearchCells> SecondDeadKey{};
  // Steps from placing a digit in a cell to the step after the next open cell (the givens between
  // passed, and that cell's own step); the same from the next open cell to the one after it.
  std::array<std::int32_t, kSearchCells> ToNext{};
  std::array<std::int32_t, kSearchCells> NextToSecond{};

  std::array<std::uint8_t, 1024> BitCount{};
  // For a set of free digits F of a cell and whether the cell sees the one being filled (+1024):
  // the digits that, placed there, leave the cell without any.
  std::array<std::uint16_t, 2048> Emptying{};

  // Where the search stands: the cell of the step in hand, whether that step comes back to the
  // cell (which then still shows its digit) rather than arrives at it, and the steps left until
  // the next redraw.
  int T = 0;
  bool StepReturns = false;
  std::int32_t StepsToRedraw = kStepsPerRedraw;

  // The free digits of cell t before the search starts.
  std::uint32_t FreeAtStart(int t) const {
    const UsedMasks& used = Used[0];
    return ~(used[ColumnUnit[t]] | used[RowUnit[t]] | used[BlockUnit[t]]) & 0x3FEu;
  }
  bool Sees(int a, int b) const {
    return ColumnUnit[a] == ColumnUnit[b] || RowUnit[a] == RowUnit[b] ||
           BlockUnit[a] == BlockUnit[b];
  }
  // The digit that cell t shows, 0 if none.
  int DigitAt(int t) const;

  // Places the first given, before the search starts.
  void PlaceFirstGiven(int t, std::uint32_t digitBit);
  // Recomputes the tables about open cells after the givens changed.
  void LinkOpenCells();
  // Sets the search at its first step.
  void Start();
  // Turns cell t, holding a digit of the full solution just met, into a given.
  void MakeGiven(int t);
};

enum class SearchPause { Redraw, FullSolution, Exhausted, Quit };

// Runs search steps from board.T until one of the pauses; board.T is then the cell of the step
// in hand. `stepCounted` resumes a step that was counted (and paused for its redraw) already.
// QuitFlag changes only while the window lets events run, which the search never does itself,
// so it is read once, for the step this call starts with.
SearchPause RunSearch(SearchBoard& board, const bool& quitFlag, bool stepCounted);

}  // namespace gridon
