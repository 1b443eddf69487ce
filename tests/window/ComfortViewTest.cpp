// Tests of the View menu's comfort options in the game window: the zoom drawn as a scaled screen
// draws, and every option remembered between runs in a folder of the test's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/Geometry.h"
#include "support/FixedClock.h"
#include "support/TempFolder.h"
#include "window/BoardAtScale.h"
#include "window/Display.h"
#include "window/FixtureProgramFolder.h"
#include "window/ImageSurface.h"

namespace gridon {
namespace {

using testing::BoardAtScale;
using testing::FixedClock;
using testing::FixtureProgramFolder;
using testing::TempFolder;

class ComfortViewTest : public ::testing::Test {
 protected:
  void StartUp(const std::filesystem::path& optionsFolder = {}) {
    display_ = std::make_unique<Display>(clock_, FixtureProgramFolder());
    if (!optionsFolder.empty()) display_->RememberOptionsIn(optionsFolder);
    const LoadResult result = display_->Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
    QTest::mouseClick(Find<QPushButton>("Continue"), Qt::LeftButton);
  }

  template <typename Control>
  Control* Find(const char* name) const {
    return display_->findChild<Control*>(QString::fromUtf8(name));
  }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  QWidget* View() const { return Find<QWidget>("DrawingArea"); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Find<QLineEdit>("MyFocus"), key, modifiers);
  }
  QImage Shown() const {
    QApplication::processEvents();
    return View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  FixedClock clock_;
  TempFolder options_;
  std::unique_ptr<Display> display_;
};

TEST_F(ComfortViewTest, ZoomShowsTheBoardExactlyAsAScaledScreenWould) {
  StartUp();
  const QSize window = display_->size();
  for (const int percent : {150, 200, 100}) {
    SCOPED_TRACE(percent);
    Action(percent == 150 ? "Zoom150" : percent == 200 ? "Zoom200" : "Zoom100")->trigger();
    const double zoom = percent / 100.0;
    const QSize area(static_cast<int>(450 * zoom), static_cast<int>(400 * zoom));
    EXPECT_EQ(View()->size(), area);
    EXPECT_EQ(display_->size(), window + area - QSize(450, 400)) << "the window grows with it";
    const QImage expected = BoardAtScale(display_->State(), zoom);
    EXPECT_EQ(display_->SurfaceImage(), expected);
    // On the screen, left of the digit column, which lies over the drawing area.
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), area);
    const int column = static_cast<int>(398 * zoom);
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < column; ++x) {
        ASSERT_EQ(shown.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
      }
    }
    // The controls grow with the board: the digit column from its top to the board's far edge.
    const QWidget* first = Find<QWidget>("DigitButton0");
    const QWidget* last = Find<QWidget>("DigitButton9");
    EXPECT_EQ(first->x(), static_cast<int>(400 * zoom));
    EXPECT_EQ(first->y(), static_cast<int>(20 * zoom));
    EXPECT_NEAR(last->geometry().bottom() + 1, 383 * zoom + 36 * zoom - 36.3 * zoom, 2.0);
    EXPECT_EQ(Find<QWidget>("DigitButton1")->y(), first->y() + first->height()) << "no gap";
  }
  EXPECT_EQ(display_->size(), window);
}

TEST_F(ComfortViewTest, CtrlPlusAndCtrlMinusStepThroughTheLevelsAndStopAtTheEnds) {
  StartUp();
  EXPECT_TRUE(Action("Zoom100")->isChecked()) << "100 % unless chosen";
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int width;
  } steps[] = {{Qt::Key_Plus, Qt::ControlModifier, 675},
               {Qt::Key_Equal, Qt::ControlModifier, 900},
               {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 900},
               {Qt::Key_Minus, Qt::ControlModifier, 675},
               {Qt::Key_Minus, Qt::ControlModifier, 450},
               {Qt::Key_Minus, Qt::ControlModifier, 450}};
  for (const auto& step : steps) {
    Key(step.key, step.modifiers);
    EXPECT_EQ(View()->width(), step.width) << step.key;
  }
  EXPECT_TRUE(Action("Zoom100")->isChecked());
  EXPECT_EQ(display_->State().CursorX, 4) << "no key reached the board";
}

TEST_F(ComfortViewTest, AClickOnAZoomedBoardMovesTheCursorToTheCellUnderIt) {
  StartUp();
  Action("Zoom200")->trigger();
  for (const QPoint& cell : {QPoint(0, 0), QPoint(3, 5), QPoint(8, 8)}) {
    const QPoint centre((CellEdge(cell.x()) + 20) * 2, (CellEdge(cell.y()) + 20) * 2);
    QTest::mouseClick(display_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      View()->mapTo(display_.get(), centre));
    EXPECT_EQ(QPoint(display_->State().CursorX, display_->State().CursorY), cell);
  }
  // The gap between two blocks, doubled, still belongs to no cell.
  const QPoint gap((CellEdge(3) - 1) * 2 + 1, (CellEdge(4) + 20) * 2);
  QTest::mouseClick(display_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    View()->mapTo(display_.get(), gap));
  EXPECT_EQ(QPoint(display_->State().CursorX, display_->State().CursorY), QPoint(8, 8));
}

TEST_F(ComfortViewTest, OptionsStartOffAndAreRememberedForTheNextRun) {
  StartUp(options_.Path());
  EXPECT_EQ(display_->Options(), ComfortOptions{}) << "all off for a new player";
  for (const char* item : {"ShowClashes", "HighlightMatching", "RemoveMarksOnEntry"}) {
    EXPECT_FALSE(Action(item)->isChecked()) << item;
  }
  Action("Zoom150")->trigger();
  Action("ShowClashes")->trigger();
  Action("HighlightMatching")->trigger();
  Action("RemoveMarksOnEntry")->trigger();
  const ComfortOptions chosen{150, true, true, true};
  EXPECT_EQ(display_->Options(), chosen);

  StartUp(options_.Path());
  EXPECT_EQ(display_->Options(), chosen);
  EXPECT_EQ(View()->size(), QSize(675, 600)) << "zoomed from the start";
  EXPECT_TRUE(Action("Zoom150")->isChecked());
  for (const char* item : {"ShowClashes", "HighlightMatching", "RemoveMarksOnEntry"}) {
    EXPECT_TRUE(Action(item)->isChecked()) << item;
  }
  EXPECT_TRUE(Action("ShowClock")->isChecked()) << "the clock is shown at every start";
}

TEST_F(ComfortViewTest, ADamagedOptionsFileGivesTheDefaults) {
  for (const char* text : {"[View]\nZoom=175\nShowClashes=maybe\n", "\x01\x02garbage\n[[[\n"}) {
    std::ofstream(options_ / "options.ini", std::ios::binary) << text;
    EXPECT_EQ(ReadComfortOptions(options_.Path()), ComfortOptions{}) << text;
  }
  EXPECT_EQ(ReadComfortOptions(options_ / "no-such-folder"), ComfortOptions{});
  EXPECT_FALSE(WriteComfortOptions("/proc/gridon-options", ComfortOptions{}));
}

}  // namespace
}  // namespace gridon
