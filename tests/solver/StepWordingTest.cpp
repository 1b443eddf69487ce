// Steps in words: cells and houses named as the board names them, and a sentence and a brief
// for the kinds of step.
#include <gtest/gtest.h>

#include "SolverPosition.h"
#include "solver/StepWording.h"
#include "solver/Techniques.h"

namespace gridon {
namespace {

using testing::Position;

TEST(StepWordingTest, CellsAndHousesAreNamedAsTheBoardNamesThem) {
  // CellAt takes the column first, so CellAt(5, 3) is column 6, row 4.
  EXPECT_EQ(CellName(CellAt(5, 3)), "row 4, column 6");
  EXPECT_EQ(HouseName(RowHouse(3)), "row 4");
  EXPECT_EQ(HouseName(ColumnHouse(5)), "column 6");
  // Boxes count across, then down: the middle box is box 5, the top right box 3.
  EXPECT_EQ(HouseName(BoxHouse(CellBox(CellAt(4, 4)))), "box 5");
  EXPECT_EQ(HouseName(BoxHouse(CellBox(CellAt(8, 0)))), "box 3");
  // Column 1, row 9 is the bottom left corner, which lies in box 7.
  EXPECT_EQ(HouseName(BoxHouse(CellBox(CellAt(0, 8)))), "box 7");
}

// Board is Position text, Find is the finder under test, and Brief and Sentence are the exact
// expected strings.
struct WordingCase {
  const char* Board;
  bool (*Find)(const SolverGrid&, Step&);
  const char* Brief;
  const char* Sentence;
};

TEST(StepWordingTest, StepsReadAsSentences) {
  // Each board is built so that the finder's step is the one worded. In the XY-Wing board, the "@"
  // token limits 3 before the "=" tokens set the pivot r5c5 {1,2} and the pincers r5c1 {1,3} and
  // r2c5 {2,3}; r2c1 sees both pincers. In the unique rectangle board, only r2c4 has the extra 9,
  // so 5 and 7 leave it.
  const WordingCase cases[] = {
      {"5@r5c5,r4c1,r4c2,r6c8,r6c9", FindHiddenSingle, "Box 5: a hidden single",
       "In box 5, 5 can go only in row 5, column 5."},
      {"r4c6=7", FindNakedSingle, "Row 4, column 6: a naked single",
       "Row 4, column 6 can hold only 7."},
      {"r1c1:1 r1c2:2 r1c3:3 r1c4:4 r1c5:5 r1c6:6 r1c7:7 r1c8:8", FindFullHouse,
       "Row 1: a full house", "Row 1, column 9 is the last empty cell of row 1, so it holds 9."},
      {"3@r4c4,r4c5,r4c1,r4c9,r1c4,r7c5", FindPointingCandidates, "Box 5: a pointing pair",
       "In box 5, 3 can go only in row 4, so it comes out of the rest of row 4: row 4, column 1 "
       "and row 4, column 9."},
      {"4@r2c3,r2c8,r7c3,r7c8,r5c3,r9c8",
       [](const SolverGrid& g, Step& s) { return FindFish(g, 2, s); }, "Digit 4: an X-Wing",
       "In rows 2 and 7, the digit 4 can go only in columns 3 and 8, so it comes out of the rest "
       "of "
       "columns 3 and 8: row 5, column 3 and row 9, column 8."},
      {"3@r5c1,r2c5,r2c1,r9c9 r5c5=12 r5c1=13 r2c5=23", FindXYWing, "Row 5, column 5: an XY-Wing",
       "Row 5, column 5 can hold only 1 or 2, row 5, column 1 only 1 or 3, row 2, column 5 only "
       "2 or 3: whichever row 5, column 5 holds, row 5, column 1 or row 2, column 5 holds 3, so "
       "it comes out of every cell that sees both: row 2, column 1."},
      {"r1c1=57 r1c4=57 r2c1=57 r2c4=579", FindUniqueRectangle,
       "Row 1, column 1: a unique rectangle",
       "Row 1, column 1, row 1, column 4 and row 2, column 1 hold only 5 and 7; if row 2, column "
       "4 held only those too, the four cells could swap them and the puzzle would have two "
       "solutions, so 5 and 7 come out of row 2, column 4."},
      {"1@r1c1,r4c9,r1c9,r4c1 r1c1=12 r1c5=23 r4c5=34 r4c9=14", FindXYChain,
       "Row 1, column 1: an XY-chain",
       "If row 1, column 1 is not 1, then it is 2 (the cell's only other candidate), so row 1, "
       "column 5 is not 2 (row 1 holds 2 once), so it is 3 (the cell's only other candidate), so "
       "row 4, column 5 is not 3 (column 5 holds 3 once), so it is 4 (the cell's only other "
       "candidate), so row 4, column 9 is not 4 (row 4 holds 4 once), so it is 1 (the cell's only "
       "other candidate); so row 1, column 1 is 1 or row 4, column 9 is 1, and 1 comes out of row "
       "4, column 1 and row 1, column 9."},
  };
  for (const WordingCase& c : cases) {
    Step step;
    // The first board where the finder finds nothing ends the test, since its step would not be
    // filled.
    ASSERT_TRUE(c.Find(Position(c.Board), step)) << c.Board;
    EXPECT_EQ(BriefOfStep(step), c.Brief);
    EXPECT_EQ(DescribeStep(step), c.Sentence);
  }
}

TEST(StepWordingTest, LockedCandidatesInThreeCellsAreATriple) {
  Step step;
  // The first board leaves 3 in box 5 only along row 4, with r4c1 left to take out. The second
  // leaves 3 in row 4 only inside box 5, with r5c5 left to take out.
  ASSERT_TRUE(FindPointingCandidates(Position("3@r4c4,r4c5,r4c6,r4c1"), step));
  EXPECT_EQ(BriefOfStep(step), "Box 5: a pointing triple");
  ASSERT_TRUE(FindClaimingCandidates(Position("3@r4c4,r4c5,r4c6,r5c5"), step));
  EXPECT_EQ(BriefOfStep(step), "Row 4: a claiming triple");
}

TEST(StepWordingTest, ASummaryNamesTheTechniqueItsSizeAndWhatItDoes) {
  Step step;
  // The chain runs r1c1, r1c5, r4c5, r4c9, which makes four cells, and its ends both hold 1.
  ASSERT_TRUE(FindXYChain(Position("1@r1c1,r4c9,r1c9,r4c1 r1c1=12 r1c5=23 r4c5=34 r4c9=14"), step));
  EXPECT_EQ(SummaryOfStep(step),
            "An XY-chain of 4 cells: 1 comes out of row 4, column 1 and row 1, column 9");
  ASSERT_TRUE(FindHiddenSingle(Position("5@r5c5,r4c1,r4c2,r6c8,r6c9"), step));
  EXPECT_EQ(SummaryOfStep(step), "A hidden single: row 5, column 5 is 5");
  // Many candidates are counted, not listed.
  ASSERT_TRUE(FindNakedSubset(Position("r1c1=12 r1c2=12"), 2, step));
  // Every other cell still holds all digits. Each house the pair shares has 7 other cells, and
  // each of those loses 1 and 2: 7 × 2 = 14.
  EXPECT_EQ(SummaryOfStep(step), "A naked pair: 14 candidates come out of 7 cells");
}

}  // namespace
}  // namespace gridon
