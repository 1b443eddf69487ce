// Tests of the View menu's zoom and the comfort options in the game window: the zoom drawn as a
// scaled screen draws it, Remove Marks on Entry, and every option remembered between runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <fstream>
#include <vector>

#include "core/Geometry.h"
#include "window/BoardAtScale.h"
#include "window/ComfortWindowTest.h"

namespace gridon {
namespace {

using testing::BoardAtScale;
using ComfortViewTest = testing::ComfortWindowTest;

// Steps through 150, 200 and back to 100 %, so the last pass also checks that 100 % gives back the
// starting window size. At each level the drawing area is 450 by 400 scaled and truncated: 150 %
// gives 675 by 600, and the window grows by 225 by 200.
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
    // The whole surface must equal BoardAtScale's image of the same state, pixel for pixel.
    const QImage expected = BoardAtScale(display_->State(), zoom);
    EXPECT_EQ(display_->SurfaceImage(), expected);
    // On the screen, left of the digit column, which lies over the drawing area.
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), area);
    // Screen pixels are compared only in the columns left of 398 × zoom, because the digit buttons
    // lie over the rest. At 200 % that is 796 of 900 columns.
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
    // The right side reduces to 382.7 × zoom. At 150 % the last button must end within 2 pixels of
    // 574.05.
    EXPECT_NEAR(last->geometry().bottom() + 1, 383 * zoom + 36 * zoom - 36.3 * zoom, 2.0);
    EXPECT_EQ(Find<QWidget>("DigitButton1")->y(), first->y() + first->height()) << "no gap";
  }
  EXPECT_EQ(display_->size(), window);
}

TEST_F(ComfortViewTest, CtrlPlusAndCtrlMinusStepThroughTheLevelsAndStopAtTheEnds) {
  StartUp();
  EXPECT_TRUE(Action("Zoom100")->isChecked()) << "100 % unless chosen";
  // Each step pairs a key and modifiers with the width expected after it. Ctrl+Plus and Ctrl+=
  // both go up one level, and Ctrl+Shift+Plus at 900 stays at 900. The third Ctrl+Minus at 450
  // stays at 450, so both ends stop rather than wrap.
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
  // The cursor column must still be 4 after all six keys, so none of the zoom shortcuts moved it.
  EXPECT_EQ(display_->State().CursorX, 4) << "no key reached the board";
}

TEST_F(ComfortViewTest, AClickOnAZoomedBoardMovesTheCursorToTheCellUnderIt) {
  StartUp();
  Action("Zoom200")->trigger();
  for (const QPoint& cell : {QPoint(0, 0), QPoint(3, 5), QPoint(8, 8)}) {
    // Cell centres at 100 % are doubled for Zoom200. For cell (3, 5) that is CellEdge(3) + 20 and
    // CellEdge(5) + 20, each times 2.
    const QPoint centre((CellEdge(cell.x()) + 20) * 2, (CellEdge(cell.y()) + 20) * 2);
    QTest::mouseClick(display_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      View()->mapTo(display_.get(), centre));
    EXPECT_EQ(QPoint(display_->State().CursorX, display_->State().CursorY), cell);
  }
  // The gap between two blocks, doubled, still belongs to no cell.
  const QPoint gap((CellEdge(3) - 1) * 2 + 1, (CellEdge(4) + 20) * 2);
  QTest::mouseClick(display_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    View()->mapTo(display_.get(), gap));
  // The cursor stays on (8, 8), the last cell clicked, so the click in the gap was ignored.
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
  // The fields are the zoom percent, then the three flags triggered above. Equality with Options()
  // shows that exactly these changed.
  const ComfortOptions chosen{150, true, true, true};
  EXPECT_EQ(display_->Options(), chosen);

  // A second StartUp with the same folder replaces the display and stands for the next run. The
  // options must come back from that folder.
  StartUp(options_.Path());
  EXPECT_EQ(display_->Options(), chosen);
  EXPECT_EQ(View()->size(), QSize(675, 600)) << "zoomed from the start";
  EXPECT_TRUE(Action("Zoom150")->isChecked());
  for (const char* item : {"ShowClashes", "HighlightMatching", "RemoveMarksOnEntry"}) {
    EXPECT_TRUE(Action(item)->isChecked()) << item;
  }
  EXPECT_TRUE(Action("ShowClock")->isChecked()) << "the clock is shown at every start";
}

TEST_F(ComfortViewTest, RemoveMarksOnEntryTakesTheMarkOutOfTheRowAsOneUndoableStep) {
  StartUp();
  const GameState& state = display_->State();
  // Two empty cells of one row.
  int y = 0;
  std::vector<int> xs;
  for (; y < 9; ++y) {
    xs.clear();
    for (int x = 0; x < 9; ++x) {
      if (state.Entry[x][y] == 0) xs.push_back(x);
    }
    if (xs.size() >= 2) break;
  }
  ASSERT_GE(xs.size(), 2u);
  const auto click = [&](int x) {
    QTest::mouseClick(display_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      View()->mapTo(display_.get(), QPoint(CellEdge(x) + 20, CellEdge(y) + 20)));
  };
  click(xs[1]);
  Key(Qt::Key_6, Qt::ControlModifier);
  // Marks form a bit set with digit d at bit d − 1, so a single 6 mark reads as 1u << 5, which is
  // 32.
  ASSERT_EQ(state.Marks[xs[1]][y], 1u << 5);
  Action("RemoveMarksOnEntry")->trigger();
  click(xs[0]);
  Key(Qt::Key_6);
  EXPECT_EQ(state.Entry[xs[0]][y], 6);
  EXPECT_EQ(state.Marks[xs[1]][y], 0u);
  // One Undo must bring back both the cleared entry and the removed mark, so the entry and the
  // mark removal form a single step.
  Action("Undo")->trigger();
  EXPECT_EQ(state.Entry[xs[0]][y], 0);
  EXPECT_EQ(state.Marks[xs[1]][y], 1u << 5) << "the digit and the mark come back together";
}

TEST_F(ComfortViewTest, AnOptionThatCannotBeKeptShowsAsAFailedSaveDoesAndStillHolds) {
  // A file where the folder should be: the write fails, root or not.
  std::ofstream(options_ / "file") << "";
  // The options folder would lie under a regular file, so it cannot be created and every options
  // write fails.
  StartUp(options_ / "file" / "gridon");
  const QWidget* status = Find<QWidget>("SaveStatus");
  ASSERT_TRUE(status->isHidden());
  Action("ShowClashes")->trigger();
  EXPECT_FALSE(status->isHidden()) << "told, not dropped";
  EXPECT_TRUE(status->toolTip().contains(QStringLiteral("Options not saved")))
      << status->toolTip().toStdString();
  // The failed write is reported in SaveStatus's tooltip, yet the in-memory option stays on.
  EXPECT_TRUE(display_->Options().ShowClashes) << "the change holds for the run";
}

}  // namespace
}  // namespace gridon
