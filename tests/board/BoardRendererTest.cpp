// Tests of the board renderer: the exact primitives each operation paints, on a recording surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "board/BoardRenderer.h"
#include "core/GameState.h"
#include "core/Geometry.h"

namespace gridon {
namespace {

using Calls = std::vector<std::string>;

// Each test gets a fresh fixture, so the state, the recorded calls and the font size never carry
// over between tests.
class BoardRendererTest : public ::testing::Test {
 protected:
  // Every expected coordinate below comes from the rectangles computed here, for example edges
  // 20..60 for cell (0, 0).
  void SetUp() override { ComputeCellRectangles(state_); }

  // Puts the cursor on (x, y) with the given cell contents and returns what `draw` painted.
  template <typename Draw>
  Calls DrawAt(int x, int y, int entry, int given, int solution, Draw draw) {
    state_.CursorX = x;
    state_.CursorY = y;
    state_.Entry[x][y] = entry;
    state_.Given[x][y] = given;
    state_.Solution[x][y] = solution;
    // Without this clear, the returned list would also hold the calls of the previous DrawAt in
    // the same test.
    surface_.Calls.clear();
    draw(renderer_);
    // Returns a copy of the recorded calls, so a later DrawAt cannot change a list already taken.
    return surface_.Calls;
  }

  GameState state_;
  testing::RecordingSurface surface_;
  // Members are built in declaration order, so state_ and surface_ exist before the renderer is
  // built from them.
  BoardRenderer renderer_{state_, surface_};
};

// These lambdas adapt each renderer operation to DrawAt's draw parameter.
auto Cell = [](BoardRenderer& r) { r.DrawCell(); };
auto Cursor = [](BoardRenderer& r) { r.DrawCursor(); };
auto Marked = [](BoardRenderer& r) { r.DrawCellMarked(); };

// The fill sits two pixels inside the edges, so 20..60 gives 22..58, and the digit goes at (20 +
// 14, 20 + 10) = (34, 30).
TEST_F(BoardRendererTest, DrawCellPaintsTheFillAndTheDigitAtLeftPlus14TopPlus10) {
  // Corner cell (0, 0): edges 20..60. Middle cell (4, 4): edges 181..221.
  EXPECT_EQ(DrawAt(0, 0, 0, 0, 3, Cell),
            (Calls{"TextColour 0/0/0", "FillBox 22,22-58,58 255/255/255"}));
  // Entry 7 against solution 3 is still painted plainly by DrawCell; only DrawCellMarked crosses a
  // wrong cell.
  EXPECT_EQ(DrawAt(0, 0, 7, 0, 3, Cell),
            (Calls{"TextColour 0/0/0", "FillBox 22,22-58,58 255/255/255", "TextPosition 34,30",
                   "Text 7"}));
  // A given cell (given 9) is filled grey 223/223/223 instead of white.
  EXPECT_EQ(DrawAt(4, 4, 9, 9, 9, Cell),
            (Calls{"TextColour 0/0/0", "FillBox 183,183-219,219 223/223/223",
                   "TextPosition 195,191", "Text 9"}));
  // Last cell, past both extra pixels between blocks: edges 342..382.
  EXPECT_EQ(DrawAt(8, 8, 1, 0, 1, Cell),
            (Calls{"TextColour 0/0/0", "FillBox 344,344-380,380 255/255/255",
                   "TextPosition 356,352", "Text 1"}));
}

// Bits 0, 4 and 8 stand for marks 1, 5 and 9. For mark 5, ninth column 1 and row 1 put its box at
// x 27 + 9 = 36 and y 36 - 1 = 35.
TEST_F(BoardRendererTest, MarksAreVioletDigitsInTheNinthsOfAnOpenCellInsideTheRing) {
  // Marks 1, 5 and 9 in cell (0, 0): ninths nine pixels square from (L + 7, T + 7), one pixel
  // clear of the ring's inner edge at L + 6. Each mark's box starts a row above its ninth, on the
  // row the mark above leaves free, since the surface keeps a pixel spare around the box.
  state_.Marks[0][0] = 0b100010001;
  const Calls marks{"Mark 1 27,26-35,35 112/48/176", "Mark 5 36,35-44,44 112/48/176",
                    "Mark 9 45,44-53,53 112/48/176"};
  Calls cell{"TextColour 0/0/0", "FillBox 22,22-58,58 255/255/255"};
  // The marks are expected after the fill, in ascending digit order.
  cell.insert(cell.end(), marks.begin(), marks.end());
  EXPECT_EQ(DrawAt(0, 0, 0, 0, 3, Cell), cell);
  // The empty cell differs from solution 3, so it is crossed, and the marks are then left out.
  EXPECT_EQ(
      DrawAt(0, 0, 0, 0, 3, Marked),
      (Calls{"TextColour 0/0/0", "FillBox 22,22-58,58 255/255/255", "Line 22,22-58,58 255/0/0",
             "Line 23,22-58,57 255/0/0", "Line 22,23-57,58 255/0/0", "Line 58,22-22,58 255/0/0",
             "Line 57,22-22,57 255/0/0", "Line 58,23-23,58 255/0/0"}))
      << "never with a cross";
  // The cursor paints its blue box first, then a white box four pixels inside it, with the marks
  // on top.
  Calls cursor{"TextColour 0/0/0", "FillBox 22,22-58,58 0/127/191",
               "FillBox 26,26-54,54 255/255/255"};
  cursor.insert(cursor.end(), marks.begin(), marks.end());
  EXPECT_EQ(DrawAt(0, 0, 0, 0, 3, Cursor), cursor);
  // Mark 3 and mark 7 in the other corners of cell (8, 8): edges 342..382.
  state_.Marks[8][8] = 0b001000100;
  const Calls corners = DrawAt(8, 8, 0, 0, 3, Cell);
  // Skips the text colour and the fill, so only the mark boxes are compared.
  EXPECT_EQ(std::vector<std::string>(corners.begin() + 2, corners.end()),
            (Calls{"Mark 3 367,348-375,357 112/48/176", "Mark 7 349,366-357,375 112/48/176"}));
  // An entry hides the marks, and a given has none to show.
  EXPECT_EQ(DrawAt(8, 8, 4, 0, 3, Cell),
            (Calls{"TextColour 0/0/0", "FillBox 344,344-380,380 255/255/255",
                   "TextPosition 356,352", "Text 4"}));
  // Marks[8][8] is still set from above, yet a given paints only colour, fill, position and text.
  EXPECT_EQ(DrawAt(8, 8, 3, 3, 3, Cell).size(), 4u);
}

TEST_F(BoardRendererTest, DrawCursorLeavesAFourPixelRingBetweenTwoBoxes) {
  EXPECT_EQ(DrawAt(0, 0, 0, 0, 5, Cursor),
            (Calls{"TextColour 0/0/0", "FillBox 22,22-58,58 0/127/191",
                   "FillBox 26,26-54,54 255/255/255"}));
  // On a given, the inner box takes the given's grey, so the ring stays blue around it.
  EXPECT_EQ(DrawAt(4, 4, 5, 5, 5, Cursor),
            (Calls{"TextColour 0/0/0", "FillBox 183,183-219,219 0/127/191",
                   "FillBox 187,187-215,215 223/223/223", "TextPosition 195,191", "Text 5"}));
}

// The six lines are the two diagonals, each with a one-pixel neighbour on either side, all painted
// before the digit so the digit lands on top.
TEST_F(BoardRendererTest, DrawCellMarkedCrossesOutAWrongCellWithSixLinesUnderTheDigit) {
  const Calls corner = DrawAt(0, 0, 4, 0, 3, Marked);
  EXPECT_EQ(corner, (Calls{"TextColour 0/0/0", "FillBox 22,22-58,58 255/255/255",
                           "Line 22,22-58,58 255/0/0", "Line 23,22-58,57 255/0/0",
                           "Line 22,23-57,58 255/0/0", "Line 58,22-22,58 255/0/0",
                           "Line 57,22-22,57 255/0/0", "Line 58,23-23,58 255/0/0",
                           "TextPosition 34,30", "Text 4"}));
  const Calls middle = DrawAt(4, 4, 2, 0, 8, Marked);
  EXPECT_EQ(middle, (Calls{"TextColour 0/0/0", "FillBox 183,183-219,219 255/255/255",
                           "Line 183,183-219,219 255/0/0", "Line 184,183-219,218 255/0/0",
                           "Line 183,184-218,219 255/0/0", "Line 219,183-183,219 255/0/0",
                           "Line 218,183-183,218 255/0/0", "Line 219,184-184,219 255/0/0",
                           "TextPosition 195,191", "Text 2"}));
}

// Cell (2, 6) has x edge 20 + 2·40 = 100 and y edge 20 + 6·40 + 2 = 262, since it lies past both
// block gaps; its fill therefore starts at 102,264.
TEST_F(BoardRendererTest, DrawCellMarkedOnAnEmptyCellCrossesItWithoutText) {
  const Calls calls = DrawAt(2, 6, 0, 0, 6, Marked);
  // Eight calls: colour, fill, six lines, and no text, because the entry is 0.
  ASSERT_EQ(calls.size(), 8u);
  EXPECT_EQ(calls[1], "FillBox 102,264-138,300 255/255/255");
  EXPECT_EQ(calls[2], "Line 102,264-138,300 255/0/0");
  EXPECT_EQ(calls[7], "Line 138,265-103,300 255/0/0");
}

// An entry equal to its solution, given or not, gets no cross.
TEST_F(BoardRendererTest, DrawCellMarkedOnARightCellLooksLikeDrawCell) {
  EXPECT_EQ(DrawAt(6, 2, 6, 0, 6, Marked), DrawAt(6, 2, 6, 0, 6, Cell));
  EXPECT_EQ(DrawAt(3, 7, 8, 8, 8, Marked), DrawAt(3, 7, 8, 8, 8, Cell));
}

TEST_F(BoardRendererTest, DrawGridClearsThenFramesEveryCellThenLaysTheBlueBars) {
  surface_.Calls.clear();
  renderer_.DrawGrid();
  const Calls& calls = surface_.Calls;
  // 171 calls: one clear, then an outline and a fill for each of the 81 cells, then eight bars.
  ASSERT_EQ(calls.size(), 1u + 2u * 81u + 8u);
  EXPECT_EQ(calls[0], "Clear");
  // Column by column: (0, 0), then (0, 1) sharing the edge 60, ..., (8, 8) last.
  EXPECT_EQ(calls[1], "OutlineBox 20,20-60,60 191/191/0");
  EXPECT_EQ(calls[2], "FillBox 22,22-58,58 0/0/0");
  // The third call is cell (0, 1), so y runs in the inner loop; call 161 = 1 + 2·80 is the last
  // cell.
  EXPECT_EQ(calls[3], "OutlineBox 20,60-60,100 191/191/0");
  EXPECT_EQ(calls[161], "OutlineBox 342,342-382,382 191/191/0");
  EXPECT_EQ(calls[162], "FillBox 344,344-380,380 0/0/0");
  // The bars lie at 19, 140, 261 and 382, each two pixels thick, with a horizontal one first at
  // each position.
  const Calls bars(calls.end() - 8, calls.end());
  EXPECT_EQ(bars, (Calls{"FillBox 19,19-383,20 0/0/255", "FillBox 19,19-20,383 0/0/255",
                         "FillBox 19,140-383,141 0/0/255", "FillBox 140,19-141,383 0/0/255",
                         "FillBox 19,261-383,262 0/0/255", "FillBox 261,19-262,383 0/0/255",
                         "FillBox 19,382-383,383 0/0/255", "FillBox 382,19-383,383 0/0/255"}));
}

TEST_F(BoardRendererTest, ShowSuccessPaintsTheBandAndTheBannerAndRestoresTheFontSize) {
  surface_.Calls.clear();
  renderer_.ShowSuccess();
  // The band covers the middle block row, 141..261. The banner size is the remembered size plus
  // 16.
  EXPECT_EQ(surface_.Calls, (Calls{"FillBox 20,141-382,261 191/191/191", "TextColour 0/127/0",
                                   "TextPosition 80,179", "FontSize 31.000000", "Text SUCCESS!!!",
                                   "FontSize 15.000000"}));
  EXPECT_EQ(surface_.Points, 15.0);
  // The next cell goes back to black digits.
  const Calls next = DrawAt(0, 0, 1, 0, 1, Cell);
  // ShowSuccess leaves green text, so the next cell must set black again.
  EXPECT_EQ(next.front(), "TextColour 0/0/0");
}

TEST_F(BoardRendererTest, ShowSuccessRemembersTheFontSizeRoundedHalfToEven) {
  struct Case {
    double before;
    double banner;
    double after;
  };
  // After is the remembered size rounded half to even: 14.5 gives 14, 15.5 gives 16, and 16.5
  // gives 16.
  const Case cases[] = {{15.0, 31.0, 15.0},   {14.5, 30.5, 14.0},   {15.5, 31.5, 16.0},
                        {14.25, 30.25, 14.0}, {14.75, 30.75, 15.0}, {16.5, 32.5, 16.0}};
  for (const Case& c : cases) {
    surface_.Points = c.before;
    surface_.Calls.clear();
    renderer_.ShowSuccess();
    // Call 3 is the banner's FontSize; std::to_string prints six decimals, matching "31.000000".
    EXPECT_EQ(surface_.Calls[3], "FontSize " + std::to_string(c.banner)) << c.before;
    EXPECT_EQ(surface_.Points, c.after) << c.before;
  }
}

}  // namespace
}  // namespace gridon
