// Tests of how input queued behind a handler nests inside its drawing: as the play rules are
// written, up to a fixed depth, and the same with or without that depth for short queues.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Geometry.h"
#include "library/LibraryFixture.h"
#include "support/FixedClock.h"
#include "window/Display.h"
#include "window/FixtureProgramFolder.h"
#include "window/QueuedInput.h"
#include "window/input/BoundedEventRun.h"

namespace gridon {
namespace {

using testing::FixedClock;
using testing::FixtureProgramFolder;
using testing::InputQueue;
using testing::TempFolder;

QPointF CellCentre(int x, int y) { return QPointF(CellEdge(x) + 20, CellEdge(y) + 20); }

// One input for the queue: what it is, for the messages, and how it reaches the window.
struct Input {
  std::string Name;
  std::function<void(Display&)> Deliver;
};

Input Key(Qt::Key key, const QString& text = {}) {
  return {"key " + (text.isEmpty() ? std::to_string(key) : text.toStdString()),
          [key, text](Display& display) {
            testing::SendKey(display.findChild<QLineEdit*>(QStringLiteral("MyFocus")), key, text);
          }};
}

Input Digit(int digit) {
  return Key(static_cast<Qt::Key>(Qt::Key_0 + digit), QString::number(digit));
}

Input Click(int x, int y) {
  return {"click " + std::to_string(x) + "," + std::to_string(y), [x, y](Display& display) {
            testing::SendClick(display.findChild<QWidget*>(QStringLiteral("DrawingArea")),
                               CellCentre(x, y));
          }};
}

Input NewPuzzle() {
  return {"New Puzzle",
          [](Display& display) { display.findChild<QAction*>(QStringLiteral("New"))->trigger(); }};
}

// A started game whose queued input is run the way the window system hands it out: one timer
// per input, so every input may run inside the drawing of the one before it.
class QueuedGame {
 public:
  explicit QueuedGame(int deepestLevel = BoundedEventRun::kDeepestLevel) {
    display_.EventRun().SetDeepestLevel(deepestLevel);
    const LoadResult result = display_.Load();
    EXPECT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
  }

  void Run(const std::vector<Input>& inputs) {
    InputQueue queue(static_cast<int>(inputs.size()));
    for (const Input& input : inputs) queue.Add([this, &input] { input.Deliver(display_); });
    ASSERT_TRUE(queue.Run());
  }

  // Every hidden cell but the last one in cell order filled rightly; returns that one.
  std::pair<int, int> FillAllButOneCell() {
    GameState& state = display_.State();
    std::pair<int, int> last;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state.Given[x][y] != 0) continue;
        state.Entry[x][y] = state.Solution[x][y];
        last = {x, y};
      }
    }
    state.Entry[last.first][last.second] = 0;
    return last;
  }

  Display& Window() { return display_; }
  GameState& State() { return display_.State(); }

 private:
  FixedClock clock_;
  Display display_{clock_, FixtureProgramFolder()};
};

std::string Names(const std::vector<Input>& inputs) {
  std::string names;
  for (const Input& input : inputs) names += (names.empty() ? "" : ", ") + input.Name;
  return names;
}

// The deal lets events run at the end of its grid drawing, before it writes any of the new
// game: a click queued behind it runs there, and the deal then puts the cursor on the centre
// cell, whether the deal runs at the top or inside an earlier key's drawing.
TEST(EventNestingTest, AClickQueuedBehindNewPuzzleRunsInsideTheDealsGridDrawing) {
  const std::vector<std::vector<Input>> queues = {
      {NewPuzzle(), Click(1, 1)},
      {Key(Qt::Key_Right), NewPuzzle(), Click(1, 1)},
      {Key(Qt::Key_Right), Key(Qt::Key_Down), NewPuzzle(), Click(1, 1)},
  };
  for (const auto& inputs : queues) {
    QueuedGame game;
    int deals = 0;
    QObject::connect(game.Window().findChild<QAction*>(QStringLiteral("New")), &QAction::triggered,
                     &game.Window(), [&deals] { ++deals; });
    game.Run(inputs);
    EXPECT_EQ(deals, 1) << Names(inputs);
    EXPECT_EQ(std::pair(game.State().CursorX, game.State().CursorY), std::pair(4, 4))
        << Names(inputs);
    EXPECT_TRUE(game.State().Playing) << Names(inputs);
  }
}

// The cursor's drawing after the last right digit lets events run before the completion check:
// a "0" queued behind the digit empties the cell there, and the check then finds the board not
// full, whatever ran before the digit.
TEST(EventNestingTest, AZeroQueuedBehindTheLastRightDigitEmptiesTheCellBeforeTheVerdict) {
  for (const bool clickFirst : {false, true}) {
    QueuedGame game;
    const auto [x, y] = game.FillAllButOneCell();
    GameState& state = game.State();
    std::vector<Input> inputs;
    if (clickFirst) {
      inputs.push_back(Click(x, y));
    } else {
      QTest::mouseClick(game.Window().findChild<QWidget*>(QStringLiteral("DrawingArea")),
                        Qt::LeftButton, Qt::NoModifier, CellCentre(x, y).toPoint());
    }
    inputs.push_back(Digit(state.Solution[x][y]));
    inputs.push_back(Digit(0));
    game.Run(inputs);
    EXPECT_EQ(std::pair(state.CursorX, state.CursorY), std::pair(x, y)) << Names(inputs);
    EXPECT_EQ(state.Entry[x][y], 0) << Names(inputs);
    EXPECT_TRUE(state.Playing) << Names(inputs);
    // No banner over the middle rows.
    EXPECT_NE(game.Window().SurfaceImage().pixelColor(22, 143), QColor(191, 191, 191))
        << Names(inputs);
  }
}

// Input that nests a few handlers deep comes out the same with the depth bound and without it:
// the bound changes nothing until a backlog reaches it.
TEST(EventNestingTest, AFewLevelsOfNestingComeOutTheSameWithAndWithoutTheBound) {
  const auto play = [](int deepestLevel) {
    QueuedGame game(deepestLevel);
    const auto [x, y] = game.FillAllButOneCell();
    const int right = game.State().Solution[x][y];
    // A step off the cell and back onto it.
    const Qt::Key away = y > 0 ? Qt::Key_Up : Qt::Key_Down;
    const Qt::Key back = y > 0 ? Qt::Key_Down : Qt::Key_Up;
    const std::vector<Input> inputs = {
        Key(Qt::Key_Left),    Key(Qt::Key_Up), Key(Qt::Key_Up), Digit(5),     Click(x, y),
        Digit(right % 9 + 1), Key(away),       Key(back),       Digit(right),
    };
    game.Run(inputs);
    const GameState& state = game.State();
    return std::tuple(game.Window().DeepestHandlerNesting(), state.Entry, state.CursorX,
                      state.CursorY, state.Playing, game.Window().SurfaceImage());
  };
  const auto bounded = play(BoundedEventRun::kDeepestLevel);
  const auto unbounded = play(1 << 20);
  EXPECT_GE(std::get<0>(bounded), 5);
  EXPECT_TRUE(bounded == unbounded);
  // Nested as written: the right digit, handled innermost, completes the board, and the check of
  // the wrong digit around it then finds the same full, right board.
  EXPECT_FALSE(std::get<4>(bounded));
  EXPECT_EQ(std::get<5>(bounded).pixelColor(22, 143), QColor(191, 191, 191));
}

}  // namespace
}  // namespace gridon
