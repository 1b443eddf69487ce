// Tests of the image surface and of the renderer's pixels on it, at the coordinates the board
// fixes.
#include <gtest/gtest.h>

#include <QColor>
#include <QRect>
#include <string>

#include "board/BoardRenderer.h"
#include "core/GameState.h"
#include "core/Geometry.h"
#include "window/BoardColours.h"
#include "window/view/ImageSurface.h"

namespace gridon {
namespace {

using namespace testing;  // the board colours

std::string Describe(const QColor& colour) {
  return std::to_string(colour.red()) + "/" + std::to_string(colour.green()) + "/" +
         std::to_string(colour.blue());
}

class ImageSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { ComputeCellRectangles(state_); }

  QColor At(int x, int y) const { return surface_.Image().pixelColor(x, y); }

  void ExpectAt(int x, int y, const QColor& colour) const {
    EXPECT_EQ(Describe(At(x, y)), Describe(colour)) << "at " << x << "," << y;
  }

  // The bounding box of the pixels of `colour` inside `area`; empty when there are none.
  QRect PixelsOf(const QColor& colour, const QRect& area) const {
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (At(x, y) == colour) found |= QRect(x, y, 1, 1);
      }
    }
    return found;
  }

  void PutCursor(int x, int y, int entry, int given, int solution) {
    state_.CursorX = x;
    state_.CursorY = y;
    state_.Entry[x][y] = entry;
    state_.Given[x][y] = given;
    state_.Solution[x][y] = solution;
  }

  GameState state_;
  ImageSurface surface_;
  BoardRenderer renderer_{state_, surface_};
};

TEST_F(ImageSurfaceTest, IsABlack450By400ImageAtTheStart) {
  EXPECT_EQ(surface_.Image().size(), QSize(450, 400));
  ExpectAt(0, 0, kBlack);
  ExpectAt(449, 399, kBlack);
  EXPECT_EQ(surface_.FontSize(), 15.0);
}

TEST_F(ImageSurfaceTest, FillBoxIncludesBothCorners) {
  surface_.FillBox(10, 20, 12, 23, {255, 0, 0});
  ExpectAt(10, 20, kRed);
  ExpectAt(12, 23, kRed);
  ExpectAt(13, 23, kBlack);
  ExpectAt(12, 24, kBlack);
  ExpectAt(9, 20, kBlack);
  ExpectAt(10, 19, kBlack);
}

TEST_F(ImageSurfaceTest, OutlineBoxPaintsExactlyItsFourOnePixelSides) {
  surface_.OutlineBox(20, 30, 60, 70, {0, 0, 255});
  EXPECT_EQ(PixelsOf(kBar, QRect(0, 0, 100, 100)), QRect(QPoint(20, 30), QPoint(60, 70)));
  for (const QPoint& p : {QPoint(20, 30), QPoint(60, 30), QPoint(20, 70), QPoint(60, 70),
                          QPoint(40, 30), QPoint(20, 50), QPoint(60, 50), QPoint(40, 70)}) {
    ExpectAt(p.x(), p.y(), kBar);
  }
  // Inside left unpainted, nothing one pixel outside.
  EXPECT_TRUE(PixelsOf(kBar, QRect(QPoint(21, 31), QPoint(59, 69))).isEmpty());
}

TEST_F(ImageSurfaceTest, LineIsOnePixelWide) {
  surface_.Line(22, 22, 58, 58, {255, 0, 0});
  ExpectAt(22, 22, kRed);
  ExpectAt(40, 40, kRed);
  ExpectAt(57, 57, kRed);
  ExpectAt(41, 40, kBlack);
  ExpectAt(40, 41, kBlack);
}

TEST_F(ImageSurfaceTest, DrawGridLaysTheBlueBarsOverThePixelPairsOfTheBlockEdges) {
  renderer_.DrawGrid();
  for (const int across : {19, 20, 140, 141, 261, 262, 382, 383}) {
    for (const int along : {19, 100, 200, 300, 383}) {
      ExpectAt(across, along, kBar);
      ExpectAt(along, across, kBar);
    }
  }
  // Outside the bars: black outside the board, frames shared inside a block, black interiors.
  ExpectAt(18, 100, kBlack);
  ExpectAt(384, 100, kBlack);
  ExpectAt(100, 384, kBlack);
  ExpectAt(60, 100, kFrame);
  ExpectAt(100, 60, kFrame);
  ExpectAt(21, 110, kBlack);
  ExpectAt(139, 110, kBlack);
  ExpectAt(40, 40, kBlack);
}

TEST_F(ImageSurfaceTest, CellsShowTheirFillRingCrossAndDigitInPlace) {
  renderer_.DrawGrid();
  PutCursor(0, 0, 5, 5, 5);
  renderer_.DrawCell();
  ExpectAt(22, 22, kGrey);
  ExpectAt(58, 58, kGrey);
  ExpectAt(21, 21, kBlack);
  // The digit lies inside the cell, its top-left corner at (34, 30).
  const QRect digit = PixelsOf(kBlack, QRect(QPoint(22, 22), QPoint(58, 58)));
  ASSERT_FALSE(digit.isEmpty());
  EXPECT_GE(digit.left(), 34);
  EXPECT_GE(digit.top(), 30);
  EXPECT_LE(digit.bottom(), 58);
  EXPECT_LE(digit.top(), 36);  // glyphs start a few pixels below the line's top, not far below

  PutCursor(4, 4, 0, 0, 3);
  renderer_.DrawCursor();
  ExpectAt(183, 183, kRing);
  ExpectAt(186, 200, kRing);
  ExpectAt(187, 187, kWhite);
  ExpectAt(219, 219, kRing);
  ExpectAt(182, 182, kBlack);

  // A plain redraw removes the ring completely.
  renderer_.DrawCell();
  EXPECT_TRUE(PixelsOf(kRing, QRect(QPoint(181, 181), QPoint(221, 221))).isEmpty());

  PutCursor(8, 8, 0, 0, 4);
  renderer_.DrawCellMarked();
  ExpectAt(344, 344, kRed);
  ExpectAt(362, 362, kRed);
  ExpectAt(380, 344, kRed);
  ExpectAt(350, 344, kWhite);
}

TEST_F(ImageSurfaceTest, SuccessBannerCoversTheMiddleRowsAndLeavesTheOuterBarPixels) {
  renderer_.DrawGrid();
  renderer_.ShowSuccess();
  ExpectAt(20, 141, kBand);
  ExpectAt(382, 261, kBand);
  ExpectAt(200, 145, kBand);
  ExpectAt(19, 200, kBar);
  ExpectAt(383, 200, kBar);
  ExpectAt(200, 140, kBar);
  ExpectAt(200, 262, kBar);
  // Green text, painted without antialiasing: no blended colours inside the band.
  const QRect band(QPoint(20, 141), QPoint(382, 261));
  const QRect text = PixelsOf(kBannerGreen, band);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_GE(text.left(), 80);
  EXPECT_GE(text.top(), 179);
  for (int y = band.top(); y <= band.bottom(); ++y) {
    for (int x = band.left(); x <= band.right(); ++x) {
      const QColor colour = At(x, y);
      ASSERT_TRUE(colour == kBand || colour == kBannerGreen) << x << "," << y;
    }
  }
  EXPECT_EQ(surface_.FontSize(), 15.0);
}

}  // namespace
}  // namespace gridon
