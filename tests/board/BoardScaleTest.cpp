// Tests of the board's scale in eighths: what fits a dragged window, and the zoom steps.
#include <gtest/gtest.h>

#include "board/BoardScale.h"

namespace gridon {
namespace {

TEST(BoardScaleTest, TheLargestEighthThatFitsBothWaysWins) {
  struct Case {
    int RoomWidth;
    int RoomHeight;
    int Eighths;
  };
  // The drawing area is 450 x 400 at 100 %.
  const Case cases[] = {
      {450, 400, 8},                       // as designed
      {300, 200, 8},                       // smaller than designed: never below 100 %
      {506, 450, 9},                       // 506.25 x 450 rounds to 506
      {505, 1000, 8},                      // the width holds it back
      {675, 600, 12},                      // exactly 150 %
      {674, 600, 11},                      // a pixel short of it
      {900, 800, 16},                      // 200 %
      {1000, 810, 16},                     // the height holds it back
      {1350, 1200, 24}, {4000, 4000, 24},  // 300 % at most
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FittingEighths(450, 400, c.RoomWidth, c.RoomHeight), c.Eighths)
        << c.RoomWidth << " x " << c.RoomHeight;
  }
}

TEST(BoardScaleTest, OnlyTheZoomStepsAreSteps) {
  EXPECT_EQ(ZoomPercentOf(8), 100);
  EXPECT_EQ(ZoomPercentOf(12), 150);
  EXPECT_EQ(ZoomPercentOf(16), 200);
  for (const int between : {9, 11, 13, 15, 17, 24}) EXPECT_EQ(ZoomPercentOf(between), 0) << between;
  EXPECT_EQ(EighthsOfZoom(150), 12);
  EXPECT_EQ(EighthsOfZoom(200), 16);
  EXPECT_EQ(EighthsOfZoom(125), 8);
  EXPECT_EQ(ScaledLength(419, 12), 629);  // 628.5 rounds away from zero, as the zoom rounds
  EXPECT_EQ(ScaledLength(450, 9), 506);
}

}  // namespace
}  // namespace gridon
