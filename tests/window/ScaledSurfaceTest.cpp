// Tests of the image surface on scaled screens: the board's pixels blown up to whole device
// pixels in their exact colours, text at the screen's resolution, the picture kept when the
// ratio changes, and window points turned back into the pixels the player sees.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/BoardRenderer.h"
#include "board/PixelMapping.h"
#include "core/GameState.h"
#include "core/Geometry.h"
#include "window/BoardColours.h"
#include "window/view/ImageSurface.h"

namespace gridon {
namespace {

using namespace testing;  // the board colours

// Every colour the board uses; anything else would be a blend.
const std::set<QRgb> kPalette = {kBlack.rgb(), kFrame.rgb(), kBar.rgb(),
                                 kGrey.rgb(),  kWhite.rgb(), kRing.rgb(),
                                 kRed.rgb(),   kBand.rgb(),  kBannerGreen.rgb()};

std::string Describe(QRgb colour) {
  return std::to_string(qRed(colour)) + "/" + std::to_string(qGreen(colour)) + "/" +
         std::to_string(qBlue(colour));
}

// A board with every look: givens, entries and empty cells, the cursor ring on (4, 4), crossed
// out cells with and without a digit, drawn on one surface.
class SampleBoard {
 public:
  SampleBoard() {
    ComputeCellRectangles(state_);
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        state_.Solution[x][y] = 1 + (x + 3 * y) % 9;
        state_.Given[x][y] = (x + y) % 3 == 0 ? state_.Solution[x][y] : 0;
        state_.Entry[x][y] = state_.Given[x][y] != 0 ? state_.Given[x][y]
                             : (x * y) % 4 == 1      ? 5
                                                     : 0;
      }
    }
  }

  void Draw(Surface& surface) {
    BoardRenderer renderer(state_, surface);
    renderer.DrawGrid();
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        At(x, y);
        renderer.DrawCell();
      }
    }
    // Crossed out: (5, 5) with a wrong digit, (1, 3) empty. The given (7, 2) stays plain.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 5}, {1, 3}, {7, 2}}) {
      At(x, y);
      renderer.DrawCellMarked();
    }
    At(4, 4);
    renderer.DrawCursor();
  }

  void DrawSuccessAndACursorOverIt(Surface& surface) {
    BoardRenderer renderer(state_, surface);
    renderer.ShowSuccess();
    At(1, 4);
    renderer.DrawCursor();
  }

  // Window pixels that may hold a digit's or the banner's glyphs.
  bool InText(int x, int y, bool withBanner) const {
    if (withBanner && QRect(QPoint(76, 175), QPoint(360, 240)).contains(x, y)) return true;
    for (int cx = 0; cx < 9; ++cx) {
      for (int cy = 0; cy < 9; ++cy) {
        if (state_.Entry[cx][cy] == 0) continue;
        const QRect digit(QPoint(CellEdge(cx) + 12, CellEdge(cy) + 8),
                          QPoint(CellEdge(cx) + 32, CellEdge(cy) + 36));
        if (digit.contains(x, y)) return true;
      }
    }
    return false;
  }

 private:
  void At(int x, int y) {
    state_.CursorX = x;
    state_.CursorY = y;
  }

  GameState state_;
};

void ExpectOnlyBoardColours(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ASSERT_TRUE(kPalette.count(image.pixel(x, y)) == 1)
          << Describe(image.pixel(x, y)) << " at " << x << "," << y;
    }
  }
}

// The colour runs along one device row or column of an image.
struct ColourRun {
  QRgb Colour;
  int Length;
};

std::vector<ColourRun> RunsAlong(const QImage& image, bool horizontal, int at) {
  std::vector<ColourRun> runs;
  const int length = horizontal ? image.width() : image.height();
  for (int i = 0; i < length; ++i) {
    const QRgb colour = horizontal ? image.pixel(i, at) : image.pixel(at, i);
    if (!runs.empty() && runs.back().Colour == colour) {
      ++runs.back().Length;
    } else {
      runs.push_back({colour, 1});
    }
  }
  return runs;
}

TEST(ScaledSurfaceTest, AtTwiceTheResolutionEveryPixelOutsideTextIsATwoByTwoBlockOfItsColour) {
  for (const bool banner : {false, true}) {
    SampleBoard board;
    ImageSurface plain;
    ImageSurface doubled;
    doubled.SetDevicePixelRatio(2.0);
    board.Draw(plain);
    board.Draw(doubled);
    if (banner) {
      board.DrawSuccessAndACursorOverIt(plain);
      board.DrawSuccessAndACursorOverIt(doubled);
    }
    ASSERT_EQ(doubled.Image().size(), QSize(900, 800));
    int compared = 0;
    for (int y = 0; y < ImageSurface::kHeight; ++y) {
      for (int x = 0; x < ImageSurface::kWidth; ++x) {
        if (board.InText(x, y, banner)) continue;
        const QRgb colour = plain.Image().pixel(x, y);
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) {
            ASSERT_EQ(Describe(doubled.Image().pixel(2 * x + dx, 2 * y + dy)), Describe(colour))
                << "window pixel " << x << "," << y << (banner ? " with the banner" : "");
          }
        }
        ++compared;
      }
    }
    EXPECT_GT(compared, 140000);
  }
}

TEST(ScaledSurfaceTest, TextIsRenderedAtTheScreensResolutionNotBlownUp) {
  SampleBoard board;
  ImageSurface plain;
  ImageSurface doubled;
  doubled.SetDevicePixelRatio(2.0);
  board.Draw(plain);
  board.Draw(doubled);
  // Cell (0, 0) is a given showing 1; its digit in black, inside the cell's fill, starting no
  // earlier than its text position (34, 30) in device pixels (68, 60).
  QRect glyph;
  bool blockyEverywhere = true;
  for (int y = 2 * 22; y <= 2 * 58 + 1; ++y) {
    for (int x = 2 * 22; x <= 2 * 58 + 1; ++x) {
      const QRgb colour = doubled.Image().pixel(x, y);
      ASSERT_TRUE(colour == kBlack.rgb() || colour == kGrey.rgb()) << x << "," << y;
      if (colour == kBlack.rgb()) glyph |= QRect(x, y, 1, 1);
      if (colour != plain.Image().pixel(x / 2, y / 2)) blockyEverywhere = false;
    }
  }
  ASSERT_FALSE(glyph.isEmpty());
  EXPECT_GE(glyph.left(), 68);
  EXPECT_GE(glyph.top(), 60);
  // About twice the height of the digit at a ratio of 1.
  EXPECT_GE(glyph.height(), 20);
  EXPECT_FALSE(blockyEverywhere) << "the digit is the small one blown up";
}

TEST(ScaledSurfaceTest, AtOneAndAHalfEveryPixelHoldsABoardColourAndEveryLineIsEquallyThick) {
  SampleBoard board;
  ImageSurface surface;
  surface.SetDevicePixelRatio(1.5);
  board.Draw(surface);
  const QImage& image = surface.Image();
  ASSERT_EQ(image.size(), QSize(675, 600));
  ExpectOnlyBoardColours(image);
  // Along every row and every column of cells, above and left of the digits: four bars of four
  // device pixels, six frames of two, and a black gap of two on each side of every fill.
  for (int k = 0; k < 9; ++k) {
    const int middle = surface.DeviceBox(CellEdge(k) + 5, 0, CellEdge(k) + 5, 0).left();
    for (const bool horizontal : {true, false}) {
      std::map<QRgb, std::vector<int>> lengths;
      std::vector<ColourRun> runs = RunsAlong(image, horizontal, middle);
      // Inside the outer bars only; the black margins are no lines.
      ASSERT_GE(runs.size(), 3u);
      runs.erase(runs.begin());
      runs.pop_back();
      for (const ColourRun& run : runs) lengths[run.Colour].push_back(run.Length);
      const std::string where = (horizontal ? "row " : "column ") + std::to_string(k);
      EXPECT_EQ(lengths[kBar.rgb()], std::vector<int>(4, 4)) << where;
      EXPECT_EQ(lengths[kFrame.rgb()], std::vector<int>(6, 2)) << where;
      EXPECT_EQ(lengths[kBlack.rgb()].size(), 18u) << where;
      for (const int length : lengths[kBlack.rgb()]) EXPECT_EQ(length, 2) << where;
    }
  }
  // The cursor ring is as thick on every side: six device pixels.
  const QRect ring =
      surface.DeviceBox(CellEdge(4) + 2, CellEdge(4) + 2, CellEdge(4) + 38, CellEdge(4) + 38);
  for (const bool horizontal : {true, false}) {
    const std::vector<ColourRun> runs =
        RunsAlong(image.copy(ring), horizontal, (horizontal ? ring.height() : ring.width()) / 4);
    EXPECT_EQ(runs.front().Colour, kRing.rgb());
    EXPECT_EQ(runs.front().Length, 6);
    EXPECT_EQ(runs.back().Colour, kRing.rgb());
    EXPECT_EQ(runs.back().Length, 6);
  }
  // A crossed-out cell holds its fill, the red cross and the black digit only.
  const QRect crossed =
      surface.DeviceBox(CellEdge(5) + 2, CellEdge(5) + 2, CellEdge(5) + 38, CellEdge(5) + 38);
  std::set<QRgb> colours;
  for (int y = crossed.top(); y <= crossed.bottom(); ++y) {
    for (int x = crossed.left(); x <= crossed.right(); ++x) colours.insert(image.pixel(x, y));
  }
  EXPECT_EQ(colours, (std::set<QRgb>{kWhite.rgb(), kRed.rgb(), kBlack.rgb()}));
  // The banner and its big text, and a cursor drawn over them.
  board.DrawSuccessAndACursorOverIt(surface);
  ExpectOnlyBoardColours(surface.Image());
}

TEST(ScaledSurfaceTest, AChangeOfRatioKeepsThePictureAndBackAtOneItIsExactlyTheSame) {
  SampleBoard board;
  ImageSurface reference;
  board.Draw(reference);
  board.DrawSuccessAndACursorOverIt(reference);

  ImageSurface moved;
  board.Draw(moved);
  moved.SetDevicePixelRatio(2.0);
  board.DrawSuccessAndACursorOverIt(moved);
  ImageSurface drawnAtTwo;
  drawnAtTwo.SetDevicePixelRatio(2.0);
  board.Draw(drawnAtTwo);
  board.DrawSuccessAndACursorOverIt(drawnAtTwo);
  EXPECT_EQ(moved.Image(), drawnAtTwo.Image());

  moved.SetDevicePixelRatio(1.5);
  moved.SetDevicePixelRatio(1.0);
  EXPECT_EQ(moved.Image(), reference.Image());
}

TEST(ScaledSurfaceTest, TheRecordForgetsWhatIsPaintedOverSoALongGameKeepsItSmall) {
  SampleBoard board;
  ImageSurface surface;
  board.Draw(surface);
  // Thousands of cursor moves over the whole board, each leaving its ring: once every cell has
  // been drawn over, the record grows no more.
  GameState state;
  ComputeCellRectangles(state);
  BoardRenderer renderer(state, surface);
  std::size_t afterTheFirstRound = 0;
  for (int i = 0; i < 5000; ++i) {
    state.CursorX = i % 9;
    state.CursorY = (i / 9) % 9;
    state.Entry[state.CursorX][state.CursorY] = 1 + i % 9;
    renderer.DrawCell();
    renderer.DrawCursor();
    if (i == 80) afterTheFirstRound = surface.RecordedDrawings();
  }
  EXPECT_EQ(surface.RecordedDrawings(), afterTheFirstRound);
  // What is left still paints the picture: the same as drawing the final looks at 1.5.
  ImageSurface fresh;
  fresh.SetDevicePixelRatio(1.5);
  board.Draw(fresh);
  BoardRenderer freshRenderer(state, fresh);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      state.CursorX = x;
      state.CursorY = y;
      freshRenderer.DrawCursor();
    }
  }
  surface.SetDevicePixelRatio(1.5);
  EXPECT_EQ(surface.Image(), fresh.Image());
}

// Window points as a screen at 1.5 reports them: a device pixel divided by the ratio.
TEST(ScaledSurfaceTest, APointIsThePixelThatShowsTheDevicePixelUnderIt) {
  ImageSurface surface;
  surface.SetDevicePixelRatio(1.5);
  for (int device = 0; device < 600; ++device) {
    const QPoint pixel = surface.PixelAt(QPointF(device / 1.5, device / 1.5));
    const QRect shown = surface.DeviceBox(pixel.x(), pixel.y(), pixel.x(), pixel.y());
    ASSERT_TRUE(shown.contains(device, device)) << device;
  }
  ImageSurface plain;
  EXPECT_EQ(plain.PixelAt(QPointF(60, 141)), QPoint(60, 141));
  EXPECT_EQ(plain.PixelAt(QPointF(59.75, 140.5)), QPoint(59, 140));
}

}  // namespace
}  // namespace gridon
