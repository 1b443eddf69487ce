// Tests of the View menu's comfort options in the game window: the zoom drawn as a scaled screen
// draws, and every option remembered between runs in a folder of the test's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "player/PlayerFixture.h"
#include "player/StatisticsFile.h"
#include "support/FixedClock.h"
#include "support/ManualClock.h"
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

// Fixture whose StartUp builds a fresh Display on a fixed clock and may be called more than once
// in a test. Each call replaces display_, which is how a test stands for a later run of the
// program.
class ComfortViewTest : public ::testing::Test {
 protected:
  // With the default empty path RememberOptionsIn is never called, so only tests that pass
  // options_ give the display a folder for its options.
  void StartUp(const std::filesystem::path& optionsFolder = {}) {
    display_ = std::make_unique<Display>(clock_, FixtureProgramFolder());
    if (!optionsFolder.empty()) display_->RememberOptionsIn(optionsFolder);
    const LoadResult result = display_->Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
    // Continue is clicked before returning, so each test starts on the dealt board with the first
    // notice dismissed.
    QTest::mouseClick(Find<QPushButton>("Continue"), Qt::LeftButton);
  }

  template <typename Control>
  Control* Find(const char* name) const {
    return display_->findChild<Control*>(QString::fromUtf8(name));
  }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  QWidget* View() const { return Find<QWidget>("DrawingArea"); }
  // Keys go to the MyFocus line edit, the widget these tests type the board's keys into.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Find<QLineEdit>("MyFocus"), key, modifiers);
  }
  // Pending events are processed first so the grab shows the latest repaint. Converting to RGB32
  // gives opaque pixels that compare directly with the surface image.
  QImage Shown() const {
    QApplication::processEvents();
    return View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  FixedClock clock_;
  TempFolder options_;
  // Held through a pointer so that StartUp can put a new display in its place. The new display is
  // built before the assignment destroys the old one.
  std::unique_ptr<Display> display_;
};

// Zoom levels are visited as 150, 200, then 100, so the final size check also covers shrinking
// back. At 200 % the area is 900 by 800, and the window grows by 450 by 400 over its 100 % size.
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
    // The surface must match BoardAtScale's rendering of the same state exactly, not merely look
    // like it.
    EXPECT_EQ(display_->SurfaceImage(), expected);
    // On the screen, left of the digit column, which lies over the drawing area.
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), area);
    // Only columns left of 398 × zoom are checked on screen, since the digit buttons cover the
    // rest; at 150 % that is 597 columns.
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
    // The expression is 382.7 × zoom, so at 200 % the last button's bottom must fall within 2
    // pixels of 765.4.
    EXPECT_NEAR(last->geometry().bottom() + 1, 383 * zoom + 36 * zoom - 36.3 * zoom, 2.0);
    EXPECT_EQ(Find<QWidget>("DigitButton1")->y(), first->y() + first->height()) << "no gap";
  }
  EXPECT_EQ(display_->size(), window);
}

TEST_F(ComfortViewTest, CtrlPlusAndCtrlMinusStepThroughTheLevelsAndStopAtTheEnds) {
  StartUp();
  EXPECT_TRUE(Action("Zoom100")->isChecked()) << "100 % unless chosen";
  // Plus and = with Ctrl both step up, 450 to 675 to 900. Ctrl+Shift+Plus at the top leaves 900.
  // Three Ctrl+Minus then give 675, 450, and 450 again at the bottom.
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
  // The cursor column stays at 4, so no zoom key was also handled as a board move.
  EXPECT_EQ(display_->State().CursorX, 4) << "no key reached the board";
}

TEST_F(ComfortViewTest, AClickOnAZoomedBoardMovesTheCursorToTheCellUnderIt) {
  StartUp();
  Action("Zoom200")->trigger();
  for (const QPoint& cell : {QPoint(0, 0), QPoint(3, 5), QPoint(8, 8)}) {
    // For cell (8, 8) both coordinates are (CellEdge(8) + 20) × 2, the 100 % centre doubled.
    const QPoint centre((CellEdge(cell.x()) + 20) * 2, (CellEdge(cell.y()) + 20) * 2);
    QTest::mouseClick(display_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      View()->mapTo(display_.get(), centre));
    EXPECT_EQ(QPoint(display_->State().CursorX, display_->State().CursorY), cell);
  }
  // The gap between two blocks, doubled, still belongs to no cell.
  const QPoint gap((CellEdge(3) - 1) * 2 + 1, (CellEdge(4) + 20) * 2);
  QTest::mouseClick(display_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    View()->mapTo(display_.get(), gap));
  // The cursor keeps (8, 8) from the previous click, so a click in the doubled gap moves it
  // nowhere.
  EXPECT_EQ(QPoint(display_->State().CursorX, display_->State().CursorY), QPoint(8, 8));
}

TEST_F(ComfortViewTest, OptionsStartOffAndAreRememberedForTheNextRun) {
  // Passing options_ makes this run read and write its options in the test's own temporary folder.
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

  // The new display must load from the folder what the first one kept, including the zoom it
  // starts with.
  StartUp(options_.Path());
  EXPECT_EQ(display_->Options(), chosen);
  EXPECT_EQ(View()->size(), QSize(675, 600)) << "zoomed from the start";
  EXPECT_TRUE(Action("Zoom150")->isChecked());
  for (const char* item : {"ShowClashes", "HighlightMatching", "RemoveMarksOnEntry"}) {
    EXPECT_TRUE(Action(item)->isChecked()) << item;
  }
  // ShowClock is not one of the kept options, yet it is checked at the new start.
  EXPECT_TRUE(Action("ShowClock")->isChecked()) << "the clock is shown at every start";
}

TEST_F(ComfortViewTest, RemoveMarksOnEntryTakesTheMarkOutOfTheRowAsOneUndoableStep) {
  StartUp();
  const GameState& state = display_->State();
  // Two empty cells of one row.
  int y = 0;
  std::vector<int> xs;
  // Rows are scanned from the top, stopping at the first with at least two empty cells. xs then
  // holds those columns in increasing order, and y stays on that row.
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
  // A mark for digit d sets bit d − 1, so a lone 6 reads as 32.
  ASSERT_EQ(state.Marks[xs[1]][y], 1u << 5);
  Action("RemoveMarksOnEntry")->trigger();
  click(xs[0]);
  // With the option now on, entering 6 in the same row takes the 6 mark out of xs[1].
  Key(Qt::Key_6);
  EXPECT_EQ(state.Entry[xs[0]][y], 6);
  EXPECT_EQ(state.Marks[xs[1]][y], 0u);
  // A single Undo restores both the entry and the mark, so the two changes are kept as one undo
  // step.
  Action("Undo")->trigger();
  EXPECT_EQ(state.Entry[xs[0]][y], 0);
  EXPECT_EQ(state.Marks[xs[1]][y], 1u << 5) << "the digit and the mark come back together";
}

TEST_F(ComfortViewTest, ADamagedOptionsFileGivesTheDefaults) {
  // Both texts must read back as the full defaults rather than a partial result. They are written
  // in binary so the bytes reach the file unchanged.
  for (const char* text : {"[View]\nZoom=175\nShowClashes=maybe\n", "\x01\x02garbage\n[[[\n"}) {
    std::ofstream(options_ / "options.ini", std::ios::binary) << text;
    EXPECT_EQ(ReadComfortOptions(options_.Path()), ComfortOptions{}) << text;
  }
  // A folder that does not exist also reads as the defaults.
  EXPECT_EQ(ReadComfortOptions(options_ / "no-such-folder"), ComfortOptions{});
  // A write under /proc must report failure by returning false.
  EXPECT_FALSE(WriteComfortOptions("/proc/gridon-options", ComfortOptions{}));
}

}  // namespace
}  // namespace gridon

namespace gridon {
namespace {

// Fills expected at a cell's sample point: plain and given cells with no option on, then the clash
// and match tints for an entry and for a given.
const QColor kPlain(255, 255, 255);
const QColor kGiven(223, 223, 223);
const QColor kClash(255, 184, 184);
const QColor kClashGiven(223, 160, 160);
const QColor kMatch(255, 236, 150);
const QColor kMatchGiven(223, 206, 128);

class ComfortColoursTest : public ComfortViewTest {
 protected:
  // The fill of every cell, inside the cursor ring.
  std::array<std::array<QColor, 9>, 9> Fills() const {
    std::array<std::array<QColor, 9>, 9> fills;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        // Each sample is 7 pixels in from the cell's edge on both axes, inside the cursor ring.
        fills[x][y] = display_->SurfaceImage().pixelColor(CellEdge(x) + 7, CellEdge(y) + 7);
      }
    }
    return fills;
  }
  void ClickCell(int x, int y) {
    QTest::mouseClick(display_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      View()->mapTo(display_.get(), QPoint(CellEdge(x) + 20, CellEdge(y) + 20)));
  }
  // The colour a cell has with no option on.
  QColor Designed(int x, int y) const {
    // A cell with a given is grey and any other is white, whatever it holds.
    return display_->State().Given[x][y] > 0 ? kGiven : kPlain;
  }
};

TEST_F(ComfortColoursTest, AClashColoursTheEntryAndTheDigitItRepeatsAndNothingElse) {
  StartUp();
  const GameState& state = display_->State();
  // An empty cell and a given of its row.
  int x = 0;
  int y = 0;
  while (state.Given[x][y] != 0) ++x == 9 ? (x = 0, ++y) : 0;
  // The search for (x, y) runs along row 0 first and wraps to the next row when x reaches 9. other
  // is then the first column of that row holding a given, and its digit is typed into the empty
  // cell to force a clash.
  int other = 0;
  while (state.Given[other][y] == 0) ++other;
  const int digit = state.Given[other][y];
  ClickCell(x, y);
  const QImage before = display_->SurfaceImage().copy();
  Action("ShowClashes")->trigger();
  // Turning the option on while nothing repeats must leave the surface unchanged.
  EXPECT_EQ(display_->SurfaceImage(), before) << "no clash yet, nothing drawn";

  QTest::keyClick(Find<QLineEdit>("MyFocus"), static_cast<Qt::Key>(Qt::Key_0 + digit));
  const auto fills = Fills();
  EXPECT_EQ(fills[other][y], kClashGiven);
  for (int cx = 0; cx < 9; ++cx) {
    for (int cy = 0; cy < 9; ++cy) {
      // The entry, and every digit it repeats in its row, column or box.
      const bool shares = cx == x || cy == y || (cx / 3 == x / 3 && cy / 3 == y / 3);
      // The typed cell must be kClash, and any other cell in a shared unit holding the digit must
      // be kClashGiven. Every other cell keeps its Designed colour.
      const QColor expected = cx == x && cy == y                       ? kClash
                              : shares && state.Entry[cx][cy] == digit ? kClashGiven
                                                                       : Designed(cx, cy);
      EXPECT_EQ(fills[cx][cy], expected) << cx << "," << cy;
    }
  }
  // Switched off, and back on, the colours follow at once; cleared, the board is as before.
  Action("ShowClashes")->trigger();
  EXPECT_EQ(Fills()[other][y], kGiven);
  Action("ShowClashes")->trigger();
  EXPECT_EQ(Fills()[other][y], kClashGiven);
  // Key 0 clears the entry, and the surface must then equal the copy taken before the option was
  // turned on.
  QTest::keyClick(Find<QLineEdit>("MyFocus"), Qt::Key_0);
  EXPECT_EQ(display_->SurfaceImage(), before);
}

TEST_F(ComfortColoursTest, AWrongEntryThatClashesWithNothingIsNotColoured) {
  StartUp();
  GameState& state = display_->State();
  // Both options are on so that a match tint and a clash tint can be told apart on the same cell.
  Action("ShowClashes")->trigger();
  Action("HighlightMatching")->trigger();
  // The first empty cell gets a digit that is wrong but repeats nothing on the board.
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      if (state.Entry[x][y] != 0) continue;
      for (int digit = 1; digit <= 9; ++digit) {
        if (digit == state.Solution[x][y]) continue;
        bool repeats = false;
        for (int k = 0; k < 9; ++k) {
          // k walks the nine cells of each unit. In the box term, k % 3 and k / 3 give the offset
          // from the box's top-left corner; for example, k = 5 is 2 across and 1 down.
          repeats |= state.Entry[x][k] == digit || state.Entry[k][y] == digit ||
                     state.Entry[x / 3 * 3 + k % 3][y / 3 * 3 + k / 3] == digit;
        }
        if (repeats) continue;
        ClickCell(x, y);
        QTest::keyClick(Find<QLineEdit>("MyFocus"), static_cast<Qt::Key>(Qt::Key_0 + digit));
        // Highlighted as the cursor's digit, as a right one would be; never as a clash.
        EXPECT_EQ(Fills()[x][y], kMatch);
        for (int cx = 0; cx < 9; ++cx) {
          for (int cy = 0; cy < 9; ++cy) EXPECT_NE(Fills()[cx][cy], kClash) << cx << "," << cy;
        }
        return;
      }
    }
  }
  // Reached only if every wrong digit of every empty cell repeats something on the board.
  FAIL() << "no wrong digit without a clash";
}

TEST_F(ComfortColoursTest, MatchingDigitsFollowTheCursorInCellsAndMarks) {
  StartUp();
  const GameState& state = display_->State();
  int gx = 0;
  while (state.Given[gx][0] == 0) ++gx;
  const int digit = state.Given[gx][0];
  // A mark of that digit, and another, in an empty cell.
  int mx = 0;
  int my = 0;
  while (state.Entry[mx][my] != 0) ++mx == 9 ? (mx = 0, ++my) : 0;
  // The first empty cell, scanning row 0 first, gets two marks with Ctrl: the given's digit and
  // the next one, with 9 wrapping to 1.
  ClickCell(mx, my);
  QTest::keyClick(Find<QLineEdit>("MyFocus"), static_cast<Qt::Key>(Qt::Key_0 + digit),
                  Qt::ControlModifier);
  QTest::keyClick(Find<QLineEdit>("MyFocus"), static_cast<Qt::Key>(Qt::Key_0 + digit % 9 + 1),
                  Qt::ControlModifier);
  Action("HighlightMatching")->trigger();
  // Moving the cursor onto the given makes its digit the one highlighted.
  ClickCell(gx, 0);
  const auto fills = Fills();
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      // Only cells whose entry equals the digit are expected tinted; the marked cell holds no
      // entry and keeps its Designed fill at this sample point.
      const QColor expected = state.Entry[x][y] == digit ? kMatchGiven : Designed(x, y);
      EXPECT_EQ(fills[x][y], expected) << x << "," << y;
    }
  }
  // The matching mark's ninth is highlighted, the other mark's is not.
  const auto ninth = [&](int d) {
    // Mark d is sampled on a 3 × 3 grid of 9-pixel steps from the same corner: d = 5 is 9 right
    // and 9 down, and d = 9 is 18 and 18.
    return display_->SurfaceImage().pixelColor(CellEdge(mx) + 7 + 9 * ((d - 1) % 3),
                                               CellEdge(my) + 7 + 9 * ((d - 1) / 3));
  };
  EXPECT_EQ(ninth(digit), kMatch);
  EXPECT_EQ(ninth(digit % 9 + 1), kPlain);
  // On an empty cell nothing matches: the board is as designed.
  ClickCell(mx, my);
  // With the cursor on an empty cell there is no digit to match, so every cell must return to its
  // Designed colour.
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) EXPECT_EQ(Fills()[x][y], Designed(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace gridon

namespace gridon {
namespace {

// The manual clock moves only when a test advances it. SetUp loads the game and clicks Continue
// before each test.
class PauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const LoadResult result = display_.Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
    QTest::mouseClick(Find<QPushButton>("Continue"), Qt::LeftButton);
  }
  template <typename Control>
  Control* Find(const char* name) const {
    return display_.findChild<Control*>(QString::fromUtf8(name));
  }
  void Key(Qt::Key key) { QTest::keyClick(Find<QLineEdit>("MyFocus"), key); }
  QImage Shown() const {
    QApplication::processEvents();
    return Find<QWidget>("DrawingArea")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // Whole seconds the game clock has counted, used to check that paused time is left out.
  std::int64_t Elapsed() const { return display_.GameTime().ElapsedSeconds(); }

  testing::ManualClock time_;
  Display display_{time_, FixtureProgramFolder()};
};

TEST_F(PauseTest, ThePausedBoardShowsNoDigitAndNothingOfTheGame) {
  Find<QAction>("Pause")->trigger();
  const QImage paused = Shown();
  // One plain colour over every cell and the digit column; only the word "Paused" in the middle.
  const QColor cover = paused.pixelColor(0, 0);
  // The colour at (0, 0) must cover everything except a box within 60 pixels across and 20 down of
  // (225, 200), the middle of the 450 by 400 area.
  for (int y = 0; y < paused.height(); ++y) {
    for (int x = 0; x < paused.width(); ++x) {
      const bool word = std::abs(x - 225) < 60 && std::abs(y - 200) < 20;
      if (word) continue;
      ASSERT_EQ(paused.pixelColor(x, y), cover) << x << "," << y;
    }
  }
  EXPECT_EQ(Find<QWidget>("PauseCover")->accessibleName(), "Paused");
  // Another game paused looks the same.
  Find<QAction>("New")->trigger();
  // New clears the pause too. Pausing the new game gives the same image, so nothing of either game
  // shows through.
  EXPECT_TRUE(Find<QWidget>("PauseCover")->isHidden()) << "a command resumes";
  Find<QAction>("Pause")->trigger();
  EXPECT_EQ(Shown(), paused);
}

TEST_F(PauseTest, TheClockStandsStillUntilAKeyOrAClickResumes) {
  time_.Advance(5);
  // Time advanced while paused is not counted: 5 seconds, then 10 paused, is still 5.
  EXPECT_EQ(Elapsed(), 5);
  QTest::keyClick(Find<QLineEdit>("MyFocus"), Qt::Key_Pause);
  ASSERT_FALSE(Find<QWidget>("PauseCover")->isHidden());
  time_.Advance(10);
  EXPECT_EQ(Elapsed(), 5);

  // The key resumes and does nothing else: neither a digit nor a move reaches the board.
  const GameState before = display_.State();
  // The Left key only resumes; CursorX is checked against the copy taken before it.
  Key(Qt::Key_Left);
  EXPECT_TRUE(Find<QWidget>("PauseCover")->isHidden());
  EXPECT_EQ(display_.State().CursorX, before.CursorX);
  time_.Advance(3);
  // 5 + 3 = 8, because only the 3 seconds after resuming count.
  EXPECT_EQ(Elapsed(), 8);

  QTest::keyClick(Find<QLineEdit>("MyFocus"), Qt::Key_Pause);
  QTest::keyClick(Find<QLineEdit>("MyFocus"), Qt::Key_Pause);
  EXPECT_TRUE(Find<QWidget>("PauseCover")->isHidden()) << "Pause again resumes";
  Find<QAction>("Pause")->trigger();
  // The 7 is used up by the resume, so Entry stays as in the copy.
  Key(Qt::Key_7);
  EXPECT_EQ(display_.State().Entry, before.Entry);
  // Paused again so the next 4 seconds do not count. The click resumes, and 2 more seconds give 8
  // + 2 = 10.
  Find<QAction>("Pause")->trigger();
  time_.Advance(4);
  QTest::mouseClick(Find<QWidget>("PauseCover"), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
  EXPECT_TRUE(Find<QWidget>("PauseCover")->isHidden());
  EXPECT_EQ(display_.State().CursorX, before.CursorX) << "the click only resumes";
  time_.Advance(2);
  EXPECT_EQ(Elapsed(), 10);
}

}  // namespace
}  // namespace gridon

namespace gridon {
namespace {

// Fixture on ComfortViewTest whose SetUp starts the display with no options folder.
class EnterPuzzleTest : public ComfortViewTest {
 protected:
  void SetUp() override { StartUp(); }
  // Types `rows` (81 characters row by row, "." empty) on the board, clicking each cell.
  void TypeRows(std::string_view rows) {
    // rows must hold at least 81 characters. Cell k is column k % 9 and row k / 9, so k = 17 is
    // (8, 1). Each character other than '.' becomes its digit key by subtracting '0'.
    for (int k = 0; k < 81; ++k) {
      if (rows[static_cast<std::size_t>(k)] == '.') continue;
      const QPoint centre(CellEdge(k % 9) + 20, CellEdge(k / 9) + 20);
      QTest::mouseClick(display_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        View()->mapTo(display_.get(), centre));
      Key(static_cast<Qt::Key>(Qt::Key_0 + (rows[static_cast<std::size_t>(k)] - '0')));
    }
  }
  // Null until a refusal box named StartRefused exists.
  QMessageBox* Refusal() const { return Find<QMessageBox>("StartRefused"); }
};

TEST_F(EnterPuzzleTest, AnEnteredPuzzleWithOneSolutionStartsWithItsDigitsAsClues) {
  // The dealt game before entering, which the final undo loop must return to.
  const GameSnapshot before = display_->CurrentGame();
  // StartPuzzle is off for a dealt game and on once EnterPuzzle has emptied the board.
  EXPECT_FALSE(Action("StartPuzzle")->isEnabled()) << "a dealt game is no puzzle being entered";
  Action("EnterPuzzle")->trigger();
  const GameState& state = display_->State();
  EXPECT_EQ(state.Entry, DigitGrid{});
  EXPECT_EQ(state.Given, DigitGrid{});
  EXPECT_TRUE(state.Playing);
  EXPECT_TRUE(Action("StartPuzzle")->isEnabled());

  TypeRows(testing::kPuzzleRows);
  EXPECT_EQ(state.Entry, testing::GridOfRows(testing::kPuzzleRows));
  EXPECT_EQ(state.Given, DigitGrid{}) << "entries until the puzzle starts";
  // Starting turns every entry into a given and fills in the solution, with no refusal shown.
  Action("StartPuzzle")->trigger();
  EXPECT_EQ(Refusal(), nullptr);
  EXPECT_EQ(state.Given, testing::GridOfRows(testing::kPuzzleRows));
  EXPECT_EQ(state.Entry, state.Given);
  EXPECT_EQ(state.Solution, testing::GridOfRows(testing::kSolutionRows));
  EXPECT_TRUE(state.Playing);
  EXPECT_FALSE(Action("StartPuzzle")->isEnabled());
  // Drawn as clues: grey under black digits.
  EXPECT_EQ(display_->SurfaceImage().pixelColor(CellEdge(0) + 7, CellEdge(0) + 7),
            QColor(223, 223, 223));

  // Undo takes back the start, then the entries one by one, then the empty board.
  Action("Undo")->trigger();
  EXPECT_EQ(state.Given, DigitGrid{});
  // Undo is repeated until the givens match the dealt game's. Each step asserts that Undo is still
  // enabled, so the loop stops at the end of the history.
  while (!(display_->CurrentGame().Given == before.Given)) {
    ASSERT_TRUE(Action("Undo")->isEnabled());
    Action("Undo")->trigger();
  }
  EXPECT_EQ(display_->CurrentGame().Entry, before.Entry);
}

TEST_F(EnterPuzzleTest, APuzzleThatCannotStartSaysWhyAndStaysAsEntered) {
  // In clash, 5 sits at cells 0 and 5 of row 0. In many, only 1, 2 and 3 are given, too few for
  // one solution.
  std::string noSolution(81, '.');
  noSolution.replace(0, 8, "12345678");
  noSolution[17] = '9';  // the last cell of row 1 holds the 9 that row 0 needs in its column
  std::string clash(81, '.');
  clash[0] = clash[5] = '5';
  std::string many(81, '.');
  many.replace(0, 3, "123");
  const struct {
    std::string rows;
    const char* says;
  } cases[] = {
      {clash, "clash"},
      {noSolution, "no solution"},
      {many, "more than one solution"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    Action("EnterPuzzle")->trigger();
    TypeRows(c.rows);
    // The entries are kept to check that a refusal leaves the board exactly as typed.
    const DigitGrid entered = display_->State().Entry;
    Action("StartPuzzle")->trigger();
    QMessageBox* box = Refusal();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->text().toStdString().find(c.says), std::string::npos)
        << box->text().toStdString();
    // The box is closed and events processed so it is gone before the next case looks for a
    // refusal.
    box->close();
    QApplication::processEvents();
    EXPECT_EQ(display_->State().Entry, entered);
    EXPECT_EQ(display_->State().Given, DigitGrid{});
    EXPECT_TRUE(Action("StartPuzzle")->isEnabled()) << "still entering";
  }
  // Nothing entered at all.
  Action("EnterPuzzle")->trigger();
  Action("StartPuzzle")->trigger();
  ASSERT_NE(Refusal(), nullptr);
  // An empty board is refused with a message of its own.
  EXPECT_NE(Refusal()->text().toStdString().find("no givens"), std::string::npos);
  Refusal()->close();
  QApplication::processEvents();
}

}  // namespace
}  // namespace gridon

namespace gridon {
namespace {

class StatisticsWindowTest : public ::testing::Test {
 protected:
  // Returns a loaded display that keeps its games in data_, so a later StartUp reads what an
  // earlier one wrote. It uses EXPECT_EQ because gtest's fatal assertions need a function
  // returning void.
  std::unique_ptr<Display> StartUp() {
    auto display = std::make_unique<Display>(time_, FixtureProgramFolder());
    display->KeepGamesIn(data_.Path());
    const LoadResult result = display->Load();
    EXPECT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
    QTest::mouseClick(display->findChild<QPushButton*>(QStringLiteral("Continue")), Qt::LeftButton);
    return display;
  }
  // Fills every empty cell with its solution, clicking it first, `seconds` into the game; the
  // last one wrong when asked.
  static void Solve(Display& display, testing::ManualClock& time, int seconds,
                    bool lastWrong = false) {
    // The clock moves before any digit is typed, so the game ends at exactly `seconds`.
    time.Advance(seconds);
    GameState& state = display.State();
    QWidget* view = display.findChild<QWidget*>(QStringLiteral("DrawingArea"));
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state.Entry[x][y] != 0) continue;
        QTest::mouseClick(display.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          view->mapTo(&display, QPoint(CellEdge(x) + 20, CellEdge(y) + 20)));
        // Empty cells are recounted before each digit. A count of 1 marks the last cell, which
        // gets solution % 9 + 1 when lastWrong is set; for example, 9 becomes 1.
        int empty = 0;
        for (const auto& column : state.Entry) {
          for (const std::int32_t entry : column) empty += entry == 0 ? 1 : 0;
        }
        const int digit =
            lastWrong && empty == 1 ? state.Solution[x][y] % 9 + 1 : state.Solution[x][y];
        QTest::keyClick(display.findChild<QLineEdit*>(QStringLiteral("MyFocus")),
                        static_cast<Qt::Key>(Qt::Key_0 + digit));
      }
    }
    // A full board, right or wrong, must end the game.
    ASSERT_FALSE(state.Playing);
  }
  static void Trigger(Display& display, const char* name) {
    auto* action = display.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
  // Counts the cells holding a given. The records are grouped by this count in ByClues.
  static int Clues(const GameState& state) {
    int clues = 0;
    for (const auto& column : state.Given) {
      for (const std::int32_t digit : column) clues += digit > 0 ? 1 : 0;
    }
    return clues;
  }

  testing::ManualClock time_;
  TempFolder data_;
};

TEST_F(StatisticsWindowTest, ASolvedGameIsCountedOnceAndSurvivesARestart) {
  int clues = 0;
  {
    // The inner scope destroys the first display before the second one starts, so the second reads
    // only what the first kept.
    auto display = StartUp();
    EXPECT_TRUE(display->SolvedGames().Games().empty());
    clues = Clues(display->State());
    Solve(*display, time_, 95);
    // Undo and redo of the last digit draw the verdict again; it is still one game.
    Trigger(*display, "Undo");
    Trigger(*display, "Redo");
    ASSERT_EQ(display->SolvedGames().Games().size(), 1u);
    EXPECT_EQ(display->SolvedGames().Games()[0], (SolvedGame{clues, 95, 0, {}}));
    // The failed game after it is not counted.
    Trigger(*display, "New");
    // A game that ends on a wrong digit is not counted.
    Solve(*display, time_, 10, true);
    EXPECT_EQ(display->SolvedGames().Games().size(), 1u);
  }
  auto display = StartUp();
  ASSERT_EQ(display->SolvedGames().Games().size(), 1u);
  EXPECT_EQ(display->SolvedGames().ByClues().at(clues).BestSeconds, 95);
  Trigger(*display, "Statistics");
  const QLabel* table = display->findChild<QLabel*>(QStringLiteral("StatisticsTable"));
  ASSERT_NE(table, nullptr);
  // 95 seconds shows as 1:35 in the table.
  EXPECT_TRUE(table->text().contains(QStringLiteral("1:35"))) << table->text().toStdString();
  display->findChild<QDialog*>(QStringLiteral("StatisticsDialog"))->close();
}

TEST_F(StatisticsWindowTest, ADamagedFileIsSetAsideAndCountingStartsAgain) {
  // The written file is one the reader is expected to reject. Loading must move it aside as
  // statistics.txt.bad and start with no games.
  std::ofstream(data_ / kStatisticsFileName, std::ios::binary) << "gridon statistics 1\ngame x\n";
  auto display = StartUp();
  EXPECT_TRUE(display->SolvedGames().Games().empty());
  EXPECT_TRUE(std::filesystem::exists(data_ / "statistics.txt.bad"));
  Solve(*display, time_, 5);
  // After one solve, the rewritten file reads back with a single game.
  EXPECT_EQ(ReadStatisticsFile(data_ / kStatisticsFileName).Read.Games().size(), 1u);
}

}  // namespace
}  // namespace gridon
