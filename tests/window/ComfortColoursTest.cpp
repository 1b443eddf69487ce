// Tests of Show Clashes and Highlight Matching Digits in the game window: their colours only
// where they belong, never a verdict on an entry.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <array>

#include "core/Geometry.h"
#include "window/ComfortWindowTest.h"

namespace gridon {
namespace {

using ComfortViewTest = testing::ComfortWindowTest;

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
  int other = 0;
  while (state.Given[other][y] == 0) ++other;
  const int digit = state.Given[other][y];
  ClickCell(x, y);
  const QImage before = display_->SurfaceImage().copy();
  Action("ShowClashes")->trigger();
  EXPECT_EQ(display_->SurfaceImage(), before) << "no clash yet, nothing drawn";

  QTest::keyClick(Find<QLineEdit>("MyFocus"), static_cast<Qt::Key>(Qt::Key_0 + digit));
  const auto fills = Fills();
  EXPECT_EQ(fills[other][y], kClashGiven);
  for (int cx = 0; cx < 9; ++cx) {
    for (int cy = 0; cy < 9; ++cy) {
      // The entry, and every digit it repeats in its row, column or box.
      const bool shares = cx == x || cy == y || (cx / 3 == x / 3 && cy / 3 == y / 3);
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
  QTest::keyClick(Find<QLineEdit>("MyFocus"), Qt::Key_0);
  EXPECT_EQ(display_->SurfaceImage(), before);
}

TEST_F(ComfortColoursTest, AWrongEntryThatClashesWithNothingIsNotColoured) {
  StartUp();
  GameState& state = display_->State();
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
  ClickCell(mx, my);
  QTest::keyClick(Find<QLineEdit>("MyFocus"), static_cast<Qt::Key>(Qt::Key_0 + digit),
                  Qt::ControlModifier);
  QTest::keyClick(Find<QLineEdit>("MyFocus"), static_cast<Qt::Key>(Qt::Key_0 + digit % 9 + 1),
                  Qt::ControlModifier);
  Action("HighlightMatching")->trigger();
  ClickCell(gx, 0);
  const auto fills = Fills();
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const QColor expected = state.Entry[x][y] == digit ? kMatchGiven : Designed(x, y);
      EXPECT_EQ(fills[x][y], expected) << x << "," << y;
    }
  }
  // The matching mark's ninth is highlighted, the other mark's is not.
  const auto ninth = [&](int d) {
    return display_->SurfaceImage().pixelColor(CellEdge(mx) + 7 + 9 * ((d - 1) % 3),
                                               CellEdge(my) + 7 + 9 * ((d - 1) / 3));
  };
  EXPECT_EQ(ninth(digit), kMatch);
  EXPECT_EQ(ninth(digit % 9 + 1), kPlain);
  // On an empty cell nothing matches: the board is as designed.
  ClickCell(mx, my);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) EXPECT_EQ(Fills()[x][y], Designed(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace gridon
