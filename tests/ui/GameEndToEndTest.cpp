// Whole games on the real window, offscreen: dealt from the shipped library, typed to the end.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Geometry.h"
#include "support/FixedClock.h"
#include "ui/Display.h"

namespace gridon {
namespace {

// Compares only the RGB values: QColor::rgb always reports full opacity.
bool HasColour(const QImage& image, int x, int y, QColor colour) {
  return image.pixelColor(x, y).rgb() == colour.rgb();
}

// Counts pixels of the colour in the rectangle, both corners included.
int CountColour(const QImage& image, int x1, int y1, int x2, int y2, QColor colour) {
  int count = 0;
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) count += HasColour(image, x, y, colour) ? 1 : 0;
  }
  return count;
}

// Colours the picture checks look for: the cursor ring, the cross on a wrong digit, the success
// banner and its text.
const QColor kCursorRing(0, 127, 191);
const QColor kCross(255, 0, 0);
const QColor kBanner(191, 191, 191);
const QColor kSuccessText(0, 127, 0);

// A program folder holding the shipped library, with the game started in it.
class GameEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GRIDON_SOURCE_DIR comes from the build. The shipped library is copied into a fresh temporary
    // folder, which then serves as the program folder the Display loads from.
    const std::filesystem::path shipped =
        std::filesystem::path(GRIDON_SOURCE_DIR) / "data" / "Puzzles.all";
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    ASSERT_TRUE(folder_.isValid());
    const std::filesystem::path programDir = folder_.path().toStdString();
    std::filesystem::copy_file(shipped, programDir / "Puzzles.all");

    display_ = std::make_unique<Display>(clock_, programDir);
    const LoadResult result = display_->Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
  }

  // Destroys the window before the temporary folder holding its library is removed.
  void TearDown() override { display_.reset(); }

  GameState& State() { return display_->State(); }
  const QImage& Image() { return display_->SurfaceImage(); }

  template <typename T>
  T* Find(const char* name) {
    T* found = display_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // A key typed as the player types it: to the control that holds the focus.
  void Key(Qt::Key key, const QString& text = {}) {
    // Press and release go to whichever widget holds the focus, as real typing does. text carries
    // the typed character, which Digit fills in.
    QWidget* target = display_->focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
  }

  // Qt's digit keys are consecutive, so 7 gives Key_7 with text "7".
  void Digit(int digit) { Key(static_cast<Qt::Key>(Qt::Key_0 + digit), QString::number(digit)); }

  // Walks the cursor to (x, y) with the arrow keys.
  void MoveTo(int x, int y) {
    while (State().CursorX < x) Key(Qt::Key_Right);
    while (State().CursorX > x) Key(Qt::Key_Left);
    while (State().CursorY < y) Key(Qt::Key_Down);
    while (State().CursorY > y) Key(Qt::Key_Up);
    ASSERT_EQ(State().CursorX, x);
    ASSERT_EQ(State().CursorY, y);
  }

  void Click(int x, int y) {
    QWidget* area = Find<QWidget>("DrawingArea");
    const QPointF point(CellEdge(x) + 20, CellEdge(y) + 20);
    // The point is 20 pixels inside the cell in DrawingArea coordinates, with the global position
    // mapped from it. The release holds no button.
    QMouseEvent press(QEvent::MouseButtonPress, point, area->mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, area->mapToGlobal(point), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &release);
  }

  std::vector<std::pair<int, int>> EmptyCells() {
    std::vector<std::pair<int, int>> cells;
    // A snake walk, so that the arrow keys take short ways.
    for (int y = 0; y < 9; ++y) {
      for (int i = 0; i < 9; ++i) {
        // Even rows run left to right and odd rows right to left. Row 1 therefore starts at x = 8,
        // right under where row 0 ended.
        const int x = y % 2 == 0 ? i : 8 - i;
        if (State().Entry[x][y] == 0) cells.emplace_back(x, y);
      }
    }
    return cells;
  }

  int CountGivens() {
    int count = 0;
    for (const auto& column : State().Given) {
      for (std::int32_t digit : column) count += digit != 0 ? 1 : 0;
    }
    return count;
  }

  // A fresh deal: playing, with the asked givens and no entries beyond them. The cursor sits on
  // the centre cell (4, 4), and its ring shows 3 pixels inside that cell's left edge.
  void ExpectAFreshDealOf(int givens) {
    EXPECT_TRUE(State().Playing);
    EXPECT_EQ(CountGivens(), givens);
    EXPECT_EQ(State().Entry, State().Given);
    EXPECT_EQ(State().CursorX, 4);
    EXPECT_EQ(State().CursorY, 4);
    const int l = CellEdge(4);
    EXPECT_TRUE(HasColour(Image(), l + 3, l + 20, kCursorRing));
  }

  testing::FixedClock clock_{45296.0F};  // 12:34:56
  QTemporaryDir folder_;
  std::unique_ptr<Display> display_;
};

TEST_F(GameEndToEndTest, TheRightSolutionTypedInShowsTheBanner) {
  ASSERT_TRUE(display_->IsNagVisible());
  ExpectAFreshDealOf(36);  // the first deal stands under the notice panel

  Find<QPushButton>("Continue")->click();
  ASSERT_FALSE(display_->IsNagVisible());
  Find<QAction>("NewClues30")->trigger();
  for (int clues = 25; clues <= 36; ++clues) {
    // Only the chosen difficulty, 30, is checked among 25 to 36.
    EXPECT_EQ(display_->IsNewCluesChecked(clues), clues == 30) << clues;
  }
  ExpectAFreshDealOf(30);
  const DigitGrid solution = State().Solution;

  const auto cells = EmptyCells();
  // 81 cells less 30 givens leaves 51 to type.
  ASSERT_EQ(cells.size(), 51u);
  for (const auto& [x, y] : cells) {
    // Playing must hold before each digit. Otherwise the game ended before the last empty cell was
    // filled.
    ASSERT_TRUE(State().Playing);
    MoveTo(x, y);
    Digit(solution[x][y]);
    ASSERT_EQ(State().Entry[x][y], solution[x][y]);
  }

  // Filling the last empty cell with the solution ends the game.
  EXPECT_FALSE(State().Playing);
  EXPECT_EQ(State().Entry, solution);
  const QImage& image = Image();
  // The grey band over rows 3 to 5, the green text on it, the rows above and below untouched.
  EXPECT_TRUE(HasColour(image, 21, 142, kBanner));
  EXPECT_TRUE(HasColour(image, 381, 260, kBanner));
  EXPECT_GT(CountColour(image, 80, 179, 381, 260, kSuccessText), 100);
  EXPECT_EQ(CountColour(image, 20, 20, 382, 140, kSuccessText), 0);
  EXPECT_EQ(CountColour(image, 0, 0, 449, 399, kCross), 0);
  // Every digit went to the game, none on to the hidden focus holder.
  EXPECT_EQ(Find<QLineEdit>("MyFocus")->text(), QStringLiteral("Text1"));

  // Keys after the end change nothing.
  const DigitGrid finished = State().Entry;
  // solution % 9 + 1 is always a different digit from 1 to 9: 9 gives 1 and 4 gives 5. Cell (0, 0)
  // may be a given or a typed entry. Either way the finished game must not change.
  Digit(solution[0][0] % 9 + 1);
  EXPECT_EQ(State().Entry, finished);
}

TEST_F(GameEndToEndTest, OneWrongDigitIsCrossedOutAloneWithNoCursorLeft) {
  Find<QPushButton>("Continue")->click();
  Find<QAction>("NewClues25")->trigger();
  Find<QAction>("New")->trigger();  // File > New Puzzle deals again with the same difficulty
  ExpectAFreshDealOf(25);
  const DigitGrid solution = State().Solution;

  const auto cells = EmptyCells();
  // 81 cells less 25 givens leaves 56. The wrong digit goes into the middle cell of the snake
  // walk.
  ASSERT_EQ(cells.size(), 56u);
  const auto wrong = cells[cells.size() / 2];
  for (const auto& [x, y] : cells) {
    MoveTo(x, y);
    const bool isWrong = std::pair(x, y) == wrong;
    Digit(isWrong ? solution[x][y] % 9 + 1 : solution[x][y]);
  }

  EXPECT_FALSE(State().Playing);
  const QImage& image = Image();
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const int l = CellEdge(x);
      const int t = CellEdge(y);
      // A cell counts as crossed when three corners of its cross, 4 pixels in from the cell's
      // corners, are red. Every other cell must have no red at all inside its border.
      const bool crossed = HasColour(image, l + 4, t + 4, kCross) &&
                           HasColour(image, l + 36, t + 4, kCross) &&
                           HasColour(image, l + 4, t + 36, kCross);
      EXPECT_EQ(crossed, std::pair(x, y) == wrong) << x << ", " << y;
      if (std::pair(x, y) != wrong) {
        EXPECT_EQ(CountColour(image, l + 2, t + 2, l + 38, t + 38, kCross), 0) << x << ", " << y;
      }
    }
  }
  // A game ended with a mistake shows neither the cursor ring nor the success banner.
  EXPECT_EQ(CountColour(image, 0, 0, 449, 399, kCursorRing), 0);
  EXPECT_EQ(CountColour(image, 0, 0, 449, 399, kBanner), 0);

  // The cursor stands on a board cell: a click draws it plainly and rings the clicked cell.
  EXPECT_GE(State().CursorX, 0);
  EXPECT_LE(State().CursorX, 8);
  EXPECT_GE(State().CursorY, 0);
  EXPECT_LE(State().CursorY, 8);
  // Clicking (7, 1) moves the cursor there and draws its ring again.
  Click(7, 1);
  EXPECT_EQ(State().CursorX, 7);
  EXPECT_EQ(State().CursorY, 1);
  EXPECT_TRUE(HasColour(Image(), CellEdge(7) + 3, CellEdge(1) + 20, kCursorRing));
}

}  // namespace
}  // namespace gridon
