// The game window on a screen scaled to 150 %: the board shown in device pixels exactly as the
// surface holds them, and clicks landing on the cell the player sees under the pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <filesystem>

#include "core/Geometry.h"
#include "library/LibraryFixture.h"
#include "support/FixedClock.h"
#include "window/BoardAtScale.h"
#include "window/Display.h"

namespace gridon {
namespace {

using testing::FixedClock;
using testing::TempFolder;

class ScaledWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteBytes(folder_ / "Puzzles.dat", testing::ScrambledText(testing::FixtureLibrary()));
    const LoadResult result = display_.Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
    QTest::mouseClick(Find<QPushButton>("Continue"), Qt::LeftButton);
    view_ = Find<QWidget>("DrawingArea");
  }

  template <typename T>
  T* Find(const char* name) {
    return display_.findChild<T*>(QString::fromLatin1(name));
  }

  // What the screen shows of the drawing area, in device pixels.
  QImage Shown() const {
    QApplication::processEvents();
    return view_->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // A press as the screen reports it: the device pixel divided by the ratio.
  void PressAtDevicePixel(int x, int y) {
    const QPointF at(x / 1.5, y / 1.5);
    QMouseEvent press(QEvent::MouseButtonPress, at, view_->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view_, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view_->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view_, &release);
  }

  QPoint Cursor() { return {display_.State().CursorX, display_.State().CursorY}; }

  TempFolder folder_;
  FixedClock clock_;
  Display display_{clock_, folder_.Path()};
  QWidget* view_ = nullptr;
};

TEST_F(ScaledWindowTest, TheScreenShowsTheSurfacesDevicePixelsOneForOne) {
  ASSERT_EQ(view_->devicePixelRatioF(), 1.5);
  EXPECT_EQ(view_->size(), QSize(450, 400));
  const QImage& surface = display_.SurfaceImage();
  EXPECT_EQ(surface.size(), QSize(675, 600));
  const QImage shown = Shown();
  ASSERT_EQ(shown.size(), surface.size());
  // Outside the digit column and the hidden text box, which lie over the drawing area.
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < 590; ++x) {
      ASSERT_EQ(shown.pixel(x, y), surface.pixel(x, y)) << x << "," << y;
    }
  }
  // The board's outer bar at its place at 1.5: window pixels 19 and 20, device pixels 28 to 31.
  for (const int x : {28, 31}) EXPECT_EQ(surface.pixelColor(x, 160), QColor(0, 0, 255)) << x;
  EXPECT_EQ(surface.pixelColor(27, 160), QColor(0, 0, 0));
  EXPECT_EQ(surface.pixelColor(32, 160), QColor(0, 0, 0));
}

// The same picture the window shows at 150 % zoom on an unscaled screen (ComfortViewTest).
TEST_F(ScaledWindowTest, TheScreenShowsTheBoardAsZoomAt150PercentShowsIt) {
  const QImage expected = testing::BoardAtScale(display_.State(), 1.5);
  const QImage shown = Shown();
  ASSERT_EQ(shown.size(), expected.size());
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < 590; ++x) {
      ASSERT_EQ(shown.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
  }
}

TEST_F(ScaledWindowTest, AClickHitsTheCellWhoseFillShowsUnderThePointer) {
  const QImage surface = display_.SurfaceImage();
  const QColor frame(191, 191, 0);
  const QColor bar(0, 0, 255);
  const QColor black(0, 0, 0);
  // Along a device row through row 6 of cells, above the digits: each fill's first and last
  // device pixel belongs to its cell, and the frames and bars between them to none.
  const int row = 6;
  const int y = 1 + static_cast<int>((CellEdge(row) + 5) * 1.5);
  int column = -1;
  bool inFill = false;
  for (int x = 0; x < 580; ++x) {
    const QColor colour = surface.pixelColor(x, y);
    const bool fill = colour != frame && colour != bar && colour != black;
    if (fill && !inFill) ++column;
    if (fill) {
      // The first and last device pixels of the fill, and some in between.
      const bool edge =
          surface.pixelColor(x - 1, y) != colour || surface.pixelColor(x + 1, y) != colour;
      if (edge || x % 17 == 0) {
        PressAtDevicePixel(x, y);
        ASSERT_EQ(Cursor(), QPoint(column, row)) << "device pixel " << x;
      }
    } else if (colour == frame || colour == bar) {
      // Pressing a line leaves the cursor where it was.
      const QPoint before = Cursor();
      PressAtDevicePixel(x, y);
      ASSERT_EQ(Cursor(), before) << "device pixel " << x;
    }
    inFill = fill;
  }
  EXPECT_EQ(column, 8);
}

TEST_F(ScaledWindowTest, ClicksThroughTheWindowMoveTheCursorToTheCellUnderThem) {
  for (const QPoint& cell : {QPoint(0, 0), QPoint(3, 5), QPoint(8, 8)}) {
    const QPoint centre(CellEdge(cell.x()) + 20, CellEdge(cell.y()) + 20);
    QTest::mouseClick(display_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      view_->mapTo(&display_, centre));
    EXPECT_EQ(Cursor(), cell);
  }
}

}  // namespace
}  // namespace gridon
