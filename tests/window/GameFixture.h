// Whole games on the real window, offscreen: the game started from the shipped library in a
// folder of its own, with keys, clicks and pixels as a player meets them.
#pragma once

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
#include "window/Display.h"

namespace gridon::testing {

inline bool HasColour(const QImage& image, int x, int y, QColor colour) {
  return image.pixelColor(x, y).rgb() == colour.rgb();
}

inline int CountColour(const QImage& image, int x1, int y1, int x2, int y2, QColor colour) {
  int count = 0;
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) count += HasColour(image, x, y, colour) ? 1 : 0;
  }
  return count;
}

inline const QColor kCursorRing(0, 127, 191);
inline const QColor kCross(255, 0, 0);
inline const QColor kBanner(191, 191, 191);
inline const QColor kSuccessText(0, 127, 0);

// A program folder holding the shipped library, with the game started in it.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path shipped =
        std::filesystem::path(GRIDON_SOURCE_DIR) / "data" / "Puzzles.all";
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    ASSERT_TRUE(folder_.isValid());
    const std::filesystem::path programDir = folder_.path().toStdString();
    std::filesystem::copy_file(shipped, programDir / "Puzzles.all");
    StartGame();
  }

  // A new window on the same folder, from start-up, as a new run of the game.
  void StartGame() {
    display_.reset();
    display_ = std::make_unique<Display>(clock_, folder_.path().toStdString());
    const LoadResult result = display_->Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
  }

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
  void Key(Qt::Key key, const QString& text = {},
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = display_->focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
  }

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

  void ExpectAFreshDealOf(int givens) {
    EXPECT_TRUE(State().Playing);
    EXPECT_EQ(CountGivens(), givens);
    EXPECT_EQ(State().Entry, State().Given);
    EXPECT_EQ(State().CursorX, 4);
    EXPECT_EQ(State().CursorY, 4);
    const int l = CellEdge(4);
    EXPECT_TRUE(HasColour(Image(), l + 3, l + 20, kCursorRing));
  }

  FixedClock clock_{45296.0F};  // 12:34:56
  QTemporaryDir folder_;
  std::unique_ptr<Display> display_;
};

}  // namespace gridon::testing
