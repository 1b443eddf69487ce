// Tests of where the board's window pixels land on scaled screens.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/PixelMapping.h"
#include "core/Geometry.h"

namespace gridon {
namespace {

TEST(PixelMappingTest, TheBoardsLinesAreEverythingBetweenTheCellsFills) {
  const std::vector<PixelRun> runs = BoardLineRuns();
  ASSERT_EQ(runs.size(), 10u);
  // The outer bar with the gap inside it, a shared frame with its two gaps, a block boundary.
  EXPECT_EQ(runs[0].First, 19);
  EXPECT_EQ(runs[0].Count, 3);
  EXPECT_EQ(runs[1].First, 59);
  EXPECT_EQ(runs[1].Count, 3);
  EXPECT_EQ(runs[3].First, 139);
  EXPECT_EQ(runs[3].Count, 4);
  EXPECT_EQ(runs[9].First, 381);
  EXPECT_EQ(runs[9].Count, 3);
  // Between two runs lies exactly one cell's fill, from two pixels inside its edges.
  for (int k = 0; k < 9; ++k) {
    const PixelRun& before = runs[static_cast<std::size_t>(k)];
    EXPECT_EQ(before.First + before.Count, CellEdge(k) + 2) << k;
    EXPECT_EQ(runs[static_cast<std::size_t>(k) + 1].First, CellEdge(k) + 40 - 1) << k;
  }
}

TEST(PixelMappingTest, WholeRatiosScaleEveryPixelAlike) {
  const std::vector<PixelRun> lines = BoardLineRuns();
  for (const int ratio : {1, 2, 3}) {
    const AxisMapping axis(450, ratio, lines);
    for (int p = 0; p <= 450; ++p) ASSERT_EQ(axis.Edge(p), p * ratio) << ratio << " " << p;
  }
  EXPECT_EQ(AxisMapping(400).DeviceLength(), 400);
}

TEST(PixelMappingTest, AnyRatioGivesEveryPixelDevicePixelsAndEveryLineTheSameWidth) {
  const std::vector<PixelRun> lines = BoardLineRuns();
  struct Case {
    double ratio;
    int lineWidth;
  };
  for (const Case c :
       {Case{1.25, 1}, Case{1.5, 2}, Case{1.75, 2}, Case{2.25, 2}, Case{2.5, 3}, Case{3.5, 4}}) {
    EXPECT_EQ(LineWidth(c.ratio), c.lineWidth) << c.ratio;
    const AxisMapping axis(450, c.ratio, lines);
    EXPECT_EQ(axis.DeviceLength(), std::lround(450 * c.ratio)) << c.ratio;
    for (int p = 0; p < 450; ++p) {
      ASSERT_GE(axis.Edge(p + 1) - axis.Edge(p), 1) << c.ratio << " " << p;
      // Never more than about a device pixel from the exact place.
      ASSERT_LE(std::abs(axis.Edge(p) - p * c.ratio), c.lineWidth + 0.5) << c.ratio << " " << p;
    }
    for (const PixelRun& run : lines) {
      for (int p = run.First; p < run.First + run.Count; ++p) {
        ASSERT_EQ(axis.Edge(p + 1) - axis.Edge(p), c.lineWidth) << c.ratio << " " << p;
      }
    }
    // Every device pixel belongs to the window pixel whose span holds it.
    for (int d = 0; d < axis.DeviceLength(); ++d) {
      const int p = axis.PixelAt(d);
      ASSERT_LE(axis.Edge(p), d) << c.ratio << " " << d;
      ASSERT_LT(d, axis.Edge(p + 1)) << c.ratio << " " << d;
    }
  }
}

TEST(PixelMappingTest, RatiosBelowOneOrNotANumberKeepOnePixelEach) {
  const std::vector<PixelRun> lines = BoardLineRuns();
  for (const double ratio : {0.5, 1.0, std::nan("")}) {
    const AxisMapping axis(400, ratio, lines);
    EXPECT_EQ(axis.DeviceLength(), 400) << ratio;
    EXPECT_EQ(axis.Edge(141), 141) << ratio;
  }
  const AxisMapping axis(400);
  EXPECT_EQ(axis.PixelAt(-5), 0);
  EXPECT_EQ(axis.PixelAt(1000), 399);
  EXPECT_EQ(axis.Edge(-1), 0);
  EXPECT_EQ(axis.Edge(401), 400);
}

}  // namespace
}  // namespace gridon
