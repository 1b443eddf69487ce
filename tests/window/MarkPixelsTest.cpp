// Tests of pencil marks' pixels on the image surface: each mark large, smoothed and centred in its
// own ninth, clear of the frame and the cursor ring, at a scale of 1, 1.5 and 2.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>
#include <set>

#include "board/BoardRenderer.h"
#include "core/GameState.h"
#include "core/Geometry.h"
#include "window/BoardColours.h"
#include "window/view/ImageSurface.h"

namespace gridon {
namespace {

using namespace testing;  // the board colours

const QColor kMark(112, 48, 176);

// The ninths of a cell: nine pixels square from L + 7 and T + 7, one pixel clear of the ring.
QRect Ninth(const GameState& state, int x, int y, int digit) {
  const int left = state.CellX1[x][y] + 7 + 9 * ((digit - 1) % 3);
  const int top = state.CellY1[x][y] + 7 + 9 * ((digit - 1) / 3);
  return {left, top, 9, 9};
}

TEST(MarkPixelsTest, EachMarkIsLargeAndCentredInItsNinthAndClearOfTheRing) {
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

      // Every device pixel of the cell inside its frame holds the ring, the white fill or a mark
      // smoothed into the fill; ink only inside its own ninth, a pixel in from its edges.
      QRect ink[9];
      for (int wy = T + 2; wy <= T + 38; ++wy) {
        for (int wx = L + 2; wx <= L + 38; ++wx) {
          const QRect device = surface.DeviceBox(wx, wy, wx, wy);
          const int inner = std::min({wx - L, wy - T, L + 40 - wx, T + 40 - wy});
          for (int py = device.top(); py <= device.bottom(); ++py) {
            for (int px = device.left(); px <= device.right(); ++px) {
              const QColor colour = image.pixelColor(px, py);
              if (cursor && inner < 6) {
                ASSERT_EQ(colour, kRing) << name << " at " << wx << "," << wy;
                continue;
              }
              if (colour == kWhite) continue;
              ASSERT_GE(inner, 8) << name << " ink at " << wx << "," << wy;
              const int column = (wx - L - 7) / 9;
              const int row = (wy - T - 7) / 9;
              const QRect ninth = Ninth(state, 4, 4, row * 3 + column + 1);
              ASSERT_TRUE(ninth.adjusted(1, 1, -1, -1).contains(wx, wy))
                  << name << " ink at " << wx << "," << wy;
              // Smoothed edges blend the mark's colour into white, never another colour.
              ASSERT_GE(colour.red(), kMark.red()) << name;
              ASSERT_GE(colour.green(), kMark.green()) << name;
              ASSERT_GE(colour.blue(), kMark.blue()) << name;
              ink[row * 3 + column] |= QRect(px, py, 1, 1);
            }
          }
        }
      }
      for (int digit = 1; digit <= 9; ++digit) {
        const QRect space = [&] {
          const QRect ninth = Ninth(state, 4, 4, digit);
          return surface.DeviceBox(ninth.left() + 1, ninth.top() + 1, ninth.right() - 1,
                                   ninth.bottom() - 1);
        }();
        const QRect& mark = ink[digit - 1];
        ASSERT_FALSE(mark.isEmpty()) << name << " mark " << digit;
        // As tall as the ninth allows, less the smoothing's faint edge.
        EXPECT_GE(mark.height(), space.height() - 2) << name << " mark " << digit;
        // Centred: its ink's middle within a device pixel of the ninth's.
        EXPECT_LE(std::abs((mark.top() + mark.bottom()) - (space.top() + space.bottom())), 2)
            << name << " mark " << digit;
        EXPECT_LE(std::abs((mark.left() + mark.right()) - (space.left() + space.right())), 2)
            << name << " mark " << digit;
      }
      EXPECT_DOUBLE_EQ(surface.FontSize(), ImageSurface::kDesignedFontSize) << name;
    }
  }
}

TEST(MarkPixelsTest, SmoothedMarksShowMoreThanTheMarksColourAlone) {
  GameState state;
  ComputeCellRectangles(state);
  ImageSurface surface;
  BoardRenderer renderer(state, surface);
  state.Marks[0][0] = 0x1FF;
  renderer.DrawCell();
  std::set<QRgb> colours;
  const QRect cell = surface.DeviceBox(22, 22, 58, 58);
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) colours.insert(surface.Image().pixel(x, y));
  }
  EXPECT_GT(colours.size(), 3u);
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
