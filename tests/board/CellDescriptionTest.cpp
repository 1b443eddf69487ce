// Tests of the words a screen reader gets for a cell and for the verdict.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "board/CellDescription.h"

namespace gridon {
namespace {

constexpr std::uint16_t kMarks147 = (1U << 0) | (1U << 3) | (1U << 6);

CellSet Cells(std::initializer_list<std::pair<int, int>> cells) {
  CellSet set;
  for (const auto& [x, y] : cells) set.set(CellIndex(x, y));
  return set;
}

TEST(CellDescriptionTest, NamesACellAsAPersonReadsIt) {
  struct Case {
    CellLook Look;
    int X;
    int Y;
    const char* Name;
  };
  const Case cases[] = {
      {{7, true, 0, false}, 4, 2, "row 3, column 5: 7, given"},
      {{0, false, 0, false}, 5, 2, "row 3, column 6: empty"},
      {{4, false, 0, false}, 5, 2, "row 3, column 6: 4"},
      {{0, false, kMarks147, false}, 5, 2, "row 3, column 6: empty, marks 1 4 7"},
      // The board shows marks only on an empty cell, and so does its name.
      {{4, false, kMarks147, false}, 5, 2, "row 3, column 6: 4"},
      {{0, false, 1U << 8, false}, 8, 8, "row 9, column 9: empty, marks 9"},
      {{4, false, 0, true}, 1, 0, "row 1, column 2: 4, wrong"},
      {{0, false, 0, true}, 0, 8, "row 9, column 1: empty, wrong"},
      // While clashes are shown, a digit names the cells it repeats, row by row.
      {{6, false, 0, false, Cells({{6, 4}})},
       3,
       4,
       "row 5, column 4: 6, clashes with row 5, column 7"},
      {{6, true, 0, false, Cells({{3, 7}, {6, 4}})},
       3,
       4,
       "row 5, column 4: 6, given, clashes with row 5, column 7 and row 8, column 4"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeCell(c.Look, c.X, c.Y), c.Name);
}

TEST(CellDescriptionTest, TheVerdictCountsTheWrongCells) {
  EXPECT_EQ(DescribeVerdict(0), "Solved");
  EXPECT_EQ(DescribeVerdict(0, "4:12"), "Solved in 4:12");
  EXPECT_EQ(DescribeVerdict(2, "4:12"), "Not solved: 2 wrong cells");
  EXPECT_EQ(DescribeVerdict(1), "Not solved: 1 wrong cell");
  EXPECT_EQ(DescribeVerdict(54), "Not solved: 54 wrong cells");
}

TEST(CellDescriptionTest, TheWrongCellsAreNamedRowByRow) {
  EXPECT_EQ(DescribeWrongCells(Cells({{4, 5}, {3, 4}, {5, 5}})),
            "Wrong: row 5, column 4; row 6, column 5; row 6, column 6");
  EXPECT_EQ(DescribeWrongCells(Cells({{8, 8}})), "Wrong: row 9, column 9");
  EXPECT_EQ(DescribeWrongCells(CellSet{}), "");
}

TEST(CellDescriptionTest, AChangeIsSaidShort) {
  struct Case {
    CellLook Before;
    CellLook After;
    const char* Said;
  };
  const Case cases[] = {
      {{0, false, 0, false}, {5, false, 0, false}, "5"},
      {{5, false, 0, false}, {7, false, 0, false}, "7"},
      {{5, false, 0, false}, {0, false, 0, false}, "cleared"},
      // An entry over marks is the entry; a clear brings the marks back to sight, and is a clear.
      {{0, false, kMarks147, false}, {5, false, kMarks147, false}, "5"},
      {{5, false, kMarks147, false}, {0, false, kMarks147, false}, "cleared"},
      {{0, false, 0, false}, {0, false, 1U << 2, false}, "mark 3 on"},
      {{0, false, kMarks147, false}, {0, false, kMarks147 & ~1U, false}, "mark 1 off"},
      {{0, false, kMarks147, false}, {0, false, 0, false}, "marks cleared"},
      {{0, false, 1U << 8, false}, {0, false, 0, false}, "mark 9 off"},
      // Nothing the player did: a cross, a redraw, marks under a digit.
      {{4, false, 0, false}, {4, false, 0, true}, ""},
      {{4, false, 0, false}, {4, false, 0, false}, ""},
      {{4, false, 0, false}, {4, false, kMarks147, false}, ""},
      // A new digit that clashes says where; a clash that comes or goes around it says nothing.
      {{0, false, 0, false},
       {6, false, 0, false, Cells({{6, 4}})},
       "6, clashes with row 5, column 7"},
      {{6, false, 0, false}, {6, false, 0, false, Cells({{6, 4}})}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeChange(c.Before, c.After), c.Said) << c.Said;
  EXPECT_EQ(DescribeRefusal(), "given, unchanged");
}

TEST(CellDescriptionTest, TheLookComesFromTheBoardFields) {
  GameState state;
  state.Entry[2][3] = 5;
  state.Given[2][3] = 5;
  state.Marks[2][3] = kMarks147;
  EXPECT_EQ(LookOf(state, 2, 3, true), (CellLook{5, true, kMarks147, true}));
  EXPECT_EQ(LookOf(state, 3, 2, false), CellLook{});
  // The clashes only while they are shown.
  state.Entry[2][7] = 5;
  state.Entry[0][5] = 5;
  state.Entry[4][4] = 5;
  EXPECT_EQ(LookOf(state, 2, 3, false, true).ClashesWith, Cells({{2, 7}, {0, 5}}));
  EXPECT_EQ(LookOf(state, 2, 3, false, false).ClashesWith, CellSet{});
  EXPECT_EQ(LookOf(state, 3, 2, false, true).ClashesWith, CellSet{});
}

}  // namespace
}  // namespace gridon
