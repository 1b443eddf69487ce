// The player's board as a hint reads it: its first wrong entry, and every candidate of a board.
#include <gtest/gtest.h>

#include <string>

#include "ShippedPuzzles.h"
#include "solver/Hint.h"

namespace gridon {
namespace {

using testing::ShippedLine;

HintBoard StartingBoard(int n) {
  const std::string line = ShippedLine(n);
  HintBoard board;
  board.Given = GivensOfLine(line);
  board.Solution = SolutionOfLine(line);
  return board;
}

TEST(HintTest, TheFirstWrongEntryReadsRowByRow) {
  HintBoard board = StartingBoard(1);
  // Two wrong entries, in the first open cells of rows 1 and 4: the first reading row by row
  // is the one in row 1, though the other lies in an earlier column.
  const auto firstOpen = [&](std::size_t y, std::size_t from) {
    std::size_t x = from;
    while (board.Given[x][y] != 0) ++x;
    return x;
  };
  const std::size_t x4 = firstOpen(3, 0);
  const std::size_t x1 = firstOpen(0, x4 + 1);
  board.Entry[x4][3] = board.Solution[x4][3] % 9 + 1;
  board.Entry[x1][0] = board.Solution[x1][0] % 9 + 1;
  const BoardCell first{static_cast<int>(x1), 0};
  const BoardCell second{static_cast<int>(x4), 3};
  EXPECT_EQ(FirstWrongEntry(board.Entry, board.Solution), first);
  board.Entry[x1][0] = board.Solution[x1][0];
  EXPECT_EQ(FirstWrongEntry(board.Entry, board.Solution), second);
  board.Entry[x4][3] = 0;
  EXPECT_EQ(FirstWrongEntry(board.Entry, board.Solution), std::nullopt);
}

TEST(HintTest, AllCandidatesAreWhatEachCellsHousesLeave) {
  const HintBoard board = StartingBoard(1);
  DigitGrid entry{};
  // An entry counts as a filled cell.
  std::size_t ex = 0;
  while (board.Given[ex][0] != 0) ++ex;
  entry[ex][0] = board.Solution[ex][0];
  const MarkGrid marks = AllCandidates(board.Given, entry);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const auto ux = static_cast<std::size_t>(x);
      const auto uy = static_cast<std::size_t>(y);
      const int filled = board.Given[ux][uy] != 0 ? board.Given[ux][uy] : entry[ux][uy];
      if (filled != 0) {
        EXPECT_EQ(marks[ux][uy], 0) << x << "," << y;
        continue;
      }
      std::uint16_t expected = 0x1FF;
      for (int u = 0; u < 9; ++u) {
        for (int v = 0; v < 9; ++v) {
          const bool shares = u == x || v == y || (u / 3 == x / 3 && v / 3 == y / 3);
          const int d = board.Given[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)] +
                        entry[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)];
          if (shares && d != 0) expected &= static_cast<std::uint16_t>(~(1u << (d - 1)));
        }
      }
      EXPECT_EQ(marks[ux][uy], expected) << x << "," << y;
      EXPECT_NE(marks[ux][uy] & (1u << (board.Solution[ux][uy] - 1)), 0u);
    }
  }
}

}  // namespace
}  // namespace gridon
