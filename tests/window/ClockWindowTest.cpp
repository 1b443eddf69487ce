// The clock in the window's menu bar, driven by a hand-moved clock: when it runs and wakes, and
// that it leaves the window's size and the drawing area's pixels alone.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"
#include "window/Display.h"
#include "window/FixtureProgramFolder.h"
#include "window/status/ClockLabel.h"

namespace gridon {
namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

class ClockWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const LoadResult result = display_.Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
    label_ = display_.findChild<ClockLabel*>(QStringLiteral("GameClock"));
    timer_ = display_.findChild<QTimer*>(QStringLiteral("GameClockTimer"));
    ASSERT_NE(label_, nullptr);
    ASSERT_NE(timer_, nullptr);
  }

  // Moves the time of day on and lets the label show it, as its timer would.
  QString After(double seconds) {
    time_.Advance(seconds);
    label_->Refresh();
    return label_->text();
  }

  void PressContinue() { display_.findChild<QPushButton*>(QStringLiteral("Continue"))->click(); }

  QWidget* DrawingArea() { return display_.findChild<QWidget*>(QStringLiteral("DrawingArea")); }

  // Fills every empty cell with its solution digit, by clicks and keys as a player would; the
  // last one wrong when asked.
  void FillTheBoard(bool lastWrong = false) {
    auto* myFocus = display_.findChild<QLineEdit*>(QStringLiteral("MyFocus"));
    const GameState& state = display_.State();
    std::vector<QPoint> empty;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state.Entry[x][y] == 0) empty.emplace_back(x, y);
      }
    }
    for (const QPoint& cell : empty) {
      const QPoint at =
          DrawingArea()->mapTo(&display_, QPoint(CellEdge(cell.x()) + 20, CellEdge(cell.y()) + 20));
      QTest::mouseClick(display_.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
      int digit = state.Solution[cell.x()][cell.y()];
      if (lastWrong && cell == empty.back()) digit = digit % 9 + 1;
      QTest::keyClick(myFocus, static_cast<Qt::Key>(Qt::Key_0 + digit));
    }
  }

  testing::ManualClock time_;
  Display display_{time_, testing::FixtureProgramFolder()};
  ClockLabel* label_ = nullptr;
  QTimer* timer_ = nullptr;
};

TEST_F(ClockWindowTest, RunsFromTheDealOnceTheBoardIsSeenAndStopsAtTheVerdict) {
  EXPECT_EQ(label_->text(), "0:00");
  EXPECT_EQ(label_->parentWidget(), display_.menuBar());
  // The notice panel covers the first deal: no time counts under it, and nothing wakes.
  EXPECT_EQ(After(30), "0:00");
  EXPECT_FALSE(timer_->isActive());
  PressContinue();
  EXPECT_EQ(After(65.5), "1:05");
  // Awake only for the next change of the shown second.
  EXPECT_TRUE(timer_->isActive());
  EXPECT_LE(timer_->remainingTime(), 1000);

  FillTheBoard();
  ASSERT_FALSE(display_.State().Playing);
  EXPECT_EQ(display_.GameTime().Text(), "1:05");
  EXPECT_EQ(display_.findChild<QWidget*>(QStringLiteral("VerdictNotice"))->accessibleName(),
            "Solved in 1:05");
  EXPECT_EQ(After(100), "1:05") << "the final time stays";
  EXPECT_FALSE(timer_->isActive());

  display_.findChild<QAction*>(QStringLiteral("New"))->trigger();
  EXPECT_EQ(label_->text(), "0:00");
  EXPECT_EQ(After(2.5), "0:02");
  EXPECT_EQ(display_.GameTime().ElapsedSeconds(), 2);

  // A board full with a wrong cell ends the game too.
  FillTheBoard(true);
  ASSERT_FALSE(display_.State().Playing);
  EXPECT_EQ(After(30), "0:02");
  EXPECT_FALSE(timer_->isActive());
}

TEST_F(ClockWindowTest, PausesWhileTheWindowIsMinimisedOrHidden) {
  PressContinue();
  EXPECT_EQ(After(5), "0:05");
  display_.setWindowState(Qt::WindowMinimized);
  EXPECT_FALSE(timer_->isActive());
  EXPECT_EQ(After(100), "0:05");
  display_.setWindowState(Qt::WindowNoState);
  EXPECT_EQ(After(3), "0:08");
  display_.hide();
  EXPECT_EQ(After(50), "0:08");
  display_.show();
  EXPECT_EQ(After(1), "0:09");
}

TEST_F(ClockWindowTest, RunningLeavesTheDrawingAreaAndTheWindowAlone) {
  PressContinue();
  QCoreApplication::processEvents();
  const QSize window = display_.size();
  const QRect area = DrawingArea()->geometry();
  const QImage before = DrawingArea()->grab().toImage();
  const QImage surface = display_.SurfaceImage().copy();
  PaintCounter paints(*DrawingArea());
  // Past ten seconds and ten minutes, so that the text grows.
  for (const double step : {1.0, 1.0, 9.0, 600.0, 3600.0}) {
    After(step);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(label_->text(), "1:10:11");
  EXPECT_EQ(paints.Paints, 0) << "the clock made the drawing area repaint";
  EXPECT_EQ(display_.size(), window);
  EXPECT_EQ(DrawingArea()->geometry(), area);
  EXPECT_EQ(DrawingArea()->grab().toImage(), before);
  EXPECT_EQ(display_.SurfaceImage(), surface);
}

// Every text the clock shows fits its label, from "0:00" to hours, and the label never moves
// nor widens: the rest of the window keeps its pixels.
TEST_F(ClockWindowTest, EveryTimeShowsWholeAndTheRestOfTheWindowStaysAsItWas) {
  PressContinue();
  QCoreApplication::processEvents();
  const QRect corner = label_->geometry();
  const QImage start = display_.grab().toImage();
  const QRect inWindow(label_->mapTo(&display_, QPoint(0, 0)), corner.size());
  for (const double step : {9.0, 600.0, 8.0, 3000.0, 2700.0, 3655.0, 33000.0}) {
    const QString text = After(step);
    QCoreApplication::processEvents();
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(label_->geometry(), corner);
    const int needed = label_->fontMetrics().horizontalAdvance(text);
    EXPECT_GE(label_->contentsRect().width(), needed) << "the text is cut";
    const QImage now = display_.grab().toImage();
    ASSERT_EQ(now.size(), start.size());
    int changed = 0;
    for (int y = 0; y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) {
        if (!inWindow.contains(x, y) && now.pixel(x, y) != start.pixel(x, y)) ++changed;
      }
    }
    EXPECT_EQ(changed, 0);
  }
  EXPECT_EQ(label_->text(), "11:56:12");
}

// Every timer the window and its controls have running: an idle game with its clock hidden or
// stopped has none, so nothing wakes it and nothing is drawn.
std::vector<std::string> RunningTimers(QWidget& window) {
  std::vector<std::string> running;
  QList<QObject*> objects = window.findChildren<QObject*>();
  objects.push_back(&window);
  for (QObject* object : objects) {
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(object)) {
      running.push_back(object->objectName().isEmpty() ? object->metaObject()->className()
                                                       : object->objectName().toStdString());
      running.back() += " every " + std::to_string(timer.interval) + " ms";
    }
  }
  return running;
}

TEST_F(ClockWindowTest, AnIdleGameWithItsClockHiddenOrStoppedRunsNoTimer) {
  display_.activateWindow();
  QApplication::setActiveWindow(&display_);
  QCoreApplication::processEvents();
  ASSERT_EQ(display_.focusWidget(), display_.findChild<QLineEdit*>(QStringLiteral("MyFocus")));
  using Timers = std::vector<std::string>;
  EXPECT_EQ(RunningTimers(display_), Timers{}) << "under the notice panel";
  PressContinue();
  QCoreApplication::processEvents();
  EXPECT_EQ(RunningTimers(display_).size(), 1u) << "the clock's own, once a second";
  QAction* show = display_.findChild<QAction*>(QStringLiteral("ShowClock"));
  show->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(RunningTimers(display_), Timers{}) << "with the clock hidden";
  show->trigger();
  FillTheBoard();
  ASSERT_FALSE(display_.State().Playing);
  QCoreApplication::processEvents();
  EXPECT_EQ(RunningTimers(display_), Timers{}) << "with the game over";
}

TEST_F(ClockWindowTest, AMenuItemHidesAndShowsItWithoutResizingAnything) {
  QAction* show = display_.findChild<QAction*>(QStringLiteral("ShowClock"));
  ASSERT_NE(show, nullptr);
  EXPECT_TRUE(show->isCheckable());
  EXPECT_TRUE(show->isChecked());
  PressContinue();
  QCoreApplication::processEvents();
  const QSize window = display_.size();
  const int menuHeight = display_.menuBar()->height();
  const QRect area = DrawingArea()->geometry();
  // As high as the same menus without a clock.
  QMenuBar plain;
  for (QAction* menu : display_.menuBar()->actions()) plain.addMenu(menu->text());
  EXPECT_EQ(menuHeight, plain.heightForWidth(display_.width()));

  show->trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(label_->isVisible());
  EXPECT_FALSE(timer_->isActive()) << "a hidden clock never wakes";
  // Hidden, the time still counts.
  time_.Advance(7);
  EXPECT_EQ(display_.GameTime().Text(), "0:07");
  EXPECT_EQ(display_.size(), window);
  EXPECT_EQ(display_.menuBar()->height(), menuHeight);
  EXPECT_EQ(DrawingArea()->geometry(), area);

  show->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(label_->isVisible());
  EXPECT_EQ(label_->text(), "0:07");
  EXPECT_EQ(display_.size(), window);
  EXPECT_EQ(display_.menuBar()->height(), menuHeight);
}

TEST_F(ClockWindowTest, ARestoredGameGoesOnFromItsTime) {
  PressContinue();
  After(40);
  display_.RestoreGameTime(252);
  EXPECT_EQ(label_->text(), "4:12");
  EXPECT_EQ(After(3), "4:15");
  // A finished game comes back stopped at its final time.
  display_.State().Playing = false;
  display_.RestoreGameTime(3723);
  EXPECT_EQ(After(60), "1:02:03");
  EXPECT_FALSE(timer_->isActive());
}

// The kept game carries its clock, even when the last change came long before the close.
TEST(ClockKeptTest, TheSavedGameHoldsTheTimeAtTheClose) {
  testing::TempFolder saves;
  testing::ManualClock time;
  Display display{time, testing::FixtureProgramFolder()};
  display.KeepGamesIn(saves.Path());
  ASSERT_EQ(display.Load().Outcome, LoadOutcome::Running);
  display.findChild<QPushButton*>(QStringLiteral("Continue"))->click();
  time.Advance(10);
  display.findChild<QAction*>(QStringLiteral("New"))->trigger();
  // Played past its deal, so that it is worth a file of its own.
  auto* myFocus = display.findChild<QLineEdit*>(QStringLiteral("MyFocus"));
  const GameState& state = display.State();
  while (state.Given[state.CursorX][state.CursorY] != 0) QTest::keyClick(myFocus, Qt::Key_Right);
  QTest::keyClick(myFocus, Qt::Key_7, Qt::ControlModifier);
  time.Advance(5);
  // The save that follows a change, a few seconds later; then the player thinks a long while.
  auto* saveTimer = display.findChild<QTimer*>(QStringLiteral("SaveTimer"));
  ASSERT_TRUE(saveTimer != nullptr && saveTimer->isActive());
  saveTimer->start(0);
  QTest::qWait(20);
  ASSERT_TRUE(std::filesystem::exists(display.SavedGamePath()));
  time.Advance(120);
  display.close();
  std::ifstream file(display.SavedGamePath());
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("\nelapsed 125\n"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace gridon
