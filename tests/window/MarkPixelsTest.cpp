// Tests of pencil marks' pixels on the image surface: each mark in its own slot in its own
// colour, clear of the frame and the cursor ring, at a scale of 1, 1.5 and 2.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include "board/BoardRenderer.h"
#include "core/GameState.h"
#include "core/Geometry.h"
#include "window/BoardColours.h"
#include "window/ImageSurface.h"

namespace gridon {
namespace {

using namespace testing;  // the board colours

const QColor kMark(112, 48, 176);

TEST(MarkPixelsTest, EachMarkLiesInItsOwnSlotInsideTheRingInTheMarksColour) {
  for (const double ratio : {1.0, 1.5, 2.0}) {
    for (const bool cursor : {false, true}) {
      GameState state;
      ComputeCellRectangles(state);
      state.CursorX = 4;
      state.CursorY = 4;
      ImageSurface surface;
      surface.SetDevicePixelRatio(ratio);
      surface.SetTextColour({0, 0, 0});
      BoardRenderer renderer(state, surface);
      renderer.DrawGrid();
      state.Marks[4][4] = 0x1FF;
      cursor ? renderer.DrawCursor() : renderer.DrawCell();
      const QImage& image = surface.Image();
      const int L = state.CellX1[4][4];
      const int T = state.CellY1[4][4];
      const auto name = std::to_string(ratio) + (cursor ? " cursor" : " plain");

      // Window pixels of the cell, from its frame inwards: every device pixel holds the frame,
      // the ring, the fill or a mark, and a mark only in its slot, two pixels clear of the ring.
      int inSlot[9] = {};
      for (int wy = T; wy <= T + 40; ++wy) {
        for (int wx = L; wx <= L + 40; ++wx) {
          const QRect device = surface.DeviceBox(wx, wy, wx, wy);
          for (int py = device.top(); py <= device.bottom(); ++py) {
            for (int px = device.left(); px <= device.right(); ++px) {
              const QColor colour = image.pixelColor(px, py);
              const int inner = std::min({wx - L, wy - T, L + 40 - wx, T + 40 - wy});
              if (inner < 2) continue;  // the frame and the black gap, drawn by the grid
              if (cursor && inner < 6) {
                ASSERT_EQ(colour, kRing) << name << " at " << wx << "," << wy;
                continue;
              }
              if (colour == kMark) {
                ASSERT_GE(inner, 7) << name << " at " << wx << "," << wy;
                const int column = (wx - L - 7) / 9;
                const int row = (wy - T - 7) / 9;
                ASSERT_LT(column, 3) << name;
                ASSERT_LT(row, 3) << name;
                // Nine pixels per slot; a mark keeps off the slot's last column and row.
                ASSERT_LT((wx - L - 7) % 9, 8) << name << " at " << wx << "," << wy;
                ASSERT_LT((wy - T - 7) % 9, 8) << name << " at " << wx << "," << wy;
                ++inSlot[row * 3 + column];
              } else {
                ASSERT_EQ(colour, kWhite) << name << " at " << wx << "," << wy;
              }
            }
          }
        }
      }
      for (int slot = 0; slot < 9; ++slot) EXPECT_GT(inSlot[slot], 6) << name << " mark " << slot;
      EXPECT_DOUBLE_EQ(surface.FontSize(), ImageSurface::kDesignedFontSize) << name;
    }
  }
}

TEST(MarkPixelsTest, MarkDigitsDifferSoEachReadsAsItsOwnDigit) {
  GameState state;
  ComputeCellRectangles(state);
  ImageSurface surface;
  BoardRenderer renderer(state, surface);
  renderer.DrawGrid();
  // Mark d alone in cell (d - 1, 0): the nine slot pictures, moved to one place, all differ.
  QImage pictures[9];
  for (int d = 1; d <= 9; ++d) {
    state.CursorX = d - 1;
    state.CursorY = 0;
    state.Marks[d - 1][0] = static_cast<std::uint16_t>(1u << (d - 1));
    renderer.DrawCell();
    const int left = state.CellX1[d - 1][0] + 7 + 9 * ((d - 1) % 3);
    const int top = state.CellY1[d - 1][0] + 7 + 9 * ((d - 1) / 3);
    pictures[d - 1] = surface.Image().copy(left, top, 9, 9);
  }
  for (int a = 0; a < 9; ++a) {
    for (int b = a + 1; b < 9; ++b)
      EXPECT_NE(pictures[a], pictures[b]) << a + 1 << " and " << b + 1;
  }
}

}  // namespace
}  // namespace gridon
