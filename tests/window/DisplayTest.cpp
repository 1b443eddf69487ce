// Tests of the game window on the offscreen platform: controls, start-up, closing and input.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardRenderer.h"
#include "core/Geometry.h"
#include "core/ProgramInfo.h"
#include "library/LibraryFixture.h"
#include "support/FixedClock.h"
#include "window/Display.h"
#include "window/FixtureProgramFolder.h"
#include "window/QueuedInput.h"
#include "window/input/DigitButton.h"
#include "window/view/ImageSurface.h"

namespace gridon {
namespace {

using testing::FixedClock;
using testing::FixtureProgramFolder;
using testing::InputQueue;
using testing::TempFolder;

// Runs `action` once, the next time the window's title changes to `title`, from a posted event:
// it runs where start-up next lets events run.
class OnTitle : public QObject {
 public:
  OnTitle(QWidget& window, QString title, std::function<void()> action)
      : title_(std::move(title)), action_(std::move(action)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange && action_ &&
        static_cast<QWidget*>(watched)->windowTitle() == title_) {
      QTimer::singleShot(0, this, std::exchange(action_, nullptr));
    }
    return false;
  }

 private:
  QString title_;
  std::function<void()> action_;
};

// The controls of a window, found by their names, and clicks as the windowing system delivers
// them: to whatever control lies at that point.
class Controls {
 public:
  explicit Controls(Display& display) : display_(display) {}

  QPushButton* DigitButton(int k) const {
    return display_.findChild<QPushButton*>(QStringLiteral("DigitButton%1").arg(k));
  }
  QWidget* Nag() const { return display_.findChild<QWidget*>(QStringLiteral("Nag")); }
  QLineEdit* MyFocus() const { return display_.findChild<QLineEdit*>(QStringLiteral("MyFocus")); }
  QWidget* DrawingArea() const {
    return display_.findChild<QWidget*>(QStringLiteral("DrawingArea"));
  }
  QAction* NewClues(int clues) const {
    return display_.findChild<QAction*>(QStringLiteral("NewClues%1").arg(clues));
  }
  QAction* New() const { return display_.findChild<QAction*>(QStringLiteral("New")); }
  QPushButton* Continue() const {
    return display_.findChild<QPushButton*>(QStringLiteral("Continue"));
  }

  void ClickWindowAt(QPoint inDrawingArea, Qt::MouseButton button = Qt::LeftButton) const {
    const QPoint inWindow = DrawingArea()->mapTo(&display_, inDrawingArea);
    QTest::mouseClick(display_.windowHandle(), button, Qt::NoModifier, inWindow);
  }

 private:
  Display& display_;
};

QPoint CellCentre(int x, int y) { return {CellEdge(x) + 20, CellEdge(y) + 20}; }

class DisplayTest : public ::testing::Test {
 protected:
  int CheckedCount() const {
    int checked = 0;
    for (int c = 25; c <= 36; ++c) checked += ui_.NewClues(c)->isChecked() ? 1 : 0;
    return checked;
  }

  int GivenCount() {
    int givens = 0;
    for (const auto& column : display_.State().Given) {
      for (const auto given : column) givens += given > 0 ? 1 : 0;
    }
    return givens;
  }

  // Moves the cursor onto the first empty cell (its Given is 0) and returns it.
  QPoint CursorToAnEmptyCell() {
    GameState& state = display_.State();
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state.Given[x][y] == 0) {
          ui_.ClickWindowAt(CellCentre(x, y));
          return {x, y};
        }
      }
    }
    ADD_FAILURE() << "no empty cell";
    return {};
  }

  void StartUp() {
    const LoadResult result = display_.Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
  }

  FixedClock clock_;
  Display display_{clock_, FixtureProgramFolder()};
  Controls ui_{display_};
};

TEST_F(DisplayTest, DigitColumnReadsBlToNineWithoutGapsFromTheBoardsNearEdgeToItsFarEdge) {
  StartUp();
  const int tops[10] = {20, 56, 93, 129, 165, 202, 238, 274, 310, 347};
  const int heights[10] = {36, 37, 36, 36, 37, 36, 36, 36, 37, 36};
  const char* captions[10] = {"BL", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int k = 0; k < 10; ++k) {
    QPushButton* button = ui_.DigitButton(k);
    ASSERT_NE(button, nullptr) << k;
    EXPECT_EQ(button->geometry(), QRect(400, tops[k], 36, heights[k])) << k;
    EXPECT_EQ(button->text().toStdString(), captions[k]);
    if (k < 9) {
      EXPECT_EQ(button->y() + button->height(), ui_.DigitButton(k + 1)->y()) << k;
    }
  }
  EXPECT_EQ(ui_.DigitButton(9)->y() + ui_.DigitButton(9)->height(), 383);
  // A flat light-yellow face in a one-pixel olive border, darker while held down; the colour
  // start-up set reads back.
  auto* button = static_cast<gridon::DigitButton*>(ui_.DigitButton(4));
  EXPECT_EQ(button->BackgroundColour(), QColor(255, 255, 127));
  const QImage face = button->grab().toImage();
  EXPECT_EQ(face.pixelColor(4, 4), QColor(255, 255, 127));
  EXPECT_EQ(face.pixelColor(0, 0), QColor(128, 128, 64));
  EXPECT_EQ(face.pixelColor(35, 18), QColor(128, 128, 64));
  button->setDown(true);
  EXPECT_EQ(button->grab().toImage().pixelColor(4, 4), QColor(223, 223, 96));
  button->setDown(false);
}

TEST_F(DisplayTest, TheDrawingAreaShowsEverySurfacePixelAroundTheControlsOnIt) {
  StartUp();
  // The notice panel and the digit buttons cut holes in the area the view paints; every pixel
  // outside them is the surface's.
  QImage shown(ui_.DrawingArea()->size(), QImage::Format_RGB32);
  shown.fill(Qt::magenta);
  ui_.DrawingArea()->render(&shown, QPoint(), QRegion(),
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
  QRegion controls;
  for (const QWidget* child :
       ui_.DrawingArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->isVisible()) controls += child->geometry();
  }
  ASSERT_FALSE(controls.isEmpty());
  int compared = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (controls.contains(QPoint(x, y))) continue;
      ASSERT_EQ(shown.pixel(x, y), display_.SurfaceImage().pixel(x, y)) << x << ", " << y;
      ++compared;
    }
  }
  // The strips around the panel and beside the buttons: about a tenth of the area.
  EXPECT_GT(compared, 15000);
}

TEST_F(DisplayTest, AfterStartUpAPuzzleOf36GivensStandsUnderTheNoticePanel) {
  EXPECT_EQ(display_.windowTitle(), "Gridon 1.0");
  StartUp();
  EXPECT_EQ(display_.windowTitle(), "Gridon 1.0");
  EXPECT_TRUE(display_.isVisible());
  EXPECT_FALSE(display_.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(display_.windowIcon().isNull());
  EXPECT_EQ(ui_.DrawingArea()->size(), QSize(450, 400));
  EXPECT_TRUE(ui_.NewClues(36)->isChecked());
  EXPECT_EQ(CheckedCount(), 1);
  EXPECT_TRUE(display_.State().QuitFlag);
  EXPECT_TRUE(display_.State().Playing);
  EXPECT_EQ(GivenCount(), 36);
  EXPECT_EQ(display_.State().CursorX, 4);
  EXPECT_EQ(display_.State().CursorY, 4);
  EXPECT_TRUE(ui_.Nag()->isVisible());
  EXPECT_EQ(ui_.Nag()->geometry(), QRect(8, 8, 385, 385));
  // The view shows the surface: the cursor ring of the centre cell and a block bar.
  const QImage shown = ui_.DrawingArea()->grab().toImage();
  EXPECT_EQ(display_.SurfaceImage().pixelColor(183, 183), QColor(0, 127, 191));
  EXPECT_EQ(display_.SurfaceImage().pixelColor(140, 300), QColor(0, 0, 255));
  EXPECT_EQ(shown.pixelColor(420, 395), display_.SurfaceImage().pixelColor(420, 395));
}

TEST_F(DisplayTest, ADifficultyItemMovesTheOnlyCheckMarkAndDeals) {
  StartUp();
  ui_.NewClues(30)->trigger();
  EXPECT_TRUE(ui_.NewClues(30)->isChecked());
  EXPECT_EQ(CheckedCount(), 1);
  EXPECT_EQ(GivenCount(), 30);
  // Picking the checked item again keeps it checked.
  ui_.NewClues(30)->trigger();
  EXPECT_TRUE(ui_.NewClues(30)->isChecked());
  EXPECT_EQ(CheckedCount(), 1);
  // New Puzzle deals again with the checked number.
  auto* newPuzzle = ui_.New();
  ASSERT_NE(newPuzzle, nullptr);
  EXPECT_EQ(newPuzzle->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  display_.State().Playing = false;
  newPuzzle->trigger();
  EXPECT_TRUE(display_.State().Playing);
  EXPECT_EQ(GivenCount(), 30);
}

TEST_F(DisplayTest, ContinueHidesAndDisablesTheNoticePanelAndMyFocusKeepsTheFocus) {
  StartUp();
  EXPECT_EQ(display_.focusWidget(), ui_.MyFocus());
  EXPECT_EQ(ui_.MyFocus()->text(), "Text1");
  EXPECT_EQ(ui_.MyFocus()->geometry(), QRect(408, 32, 25, 25));
  // Hidden behind the digit column.
  EXPECT_TRUE(ui_.DrawingArea()->childAt(420, 44)->objectName().startsWith("DigitButton"));
  EXPECT_TRUE(display_.IsNagVisible());
  QTest::mouseClick(ui_.Continue(), Qt::LeftButton);
  EXPECT_FALSE(display_.IsNagVisible());
  EXPECT_FALSE(ui_.Nag()->isVisible());
  EXPECT_FALSE(ui_.Nag()->isEnabled());
  EXPECT_EQ(display_.focusWidget(), ui_.MyFocus());
}

TEST_F(DisplayTest, KeysReachThePlayRulesBeforeMyFocusAndSwallowedDigitsNeverArrive) {
  StartUp();
  GameState& state = display_.State();
  // The keyboard works under the notice panel too.
  QTest::keyClick(ui_.MyFocus(), Qt::Key_Right);
  EXPECT_EQ(state.CursorX, 5);
  QTest::keyClick(ui_.MyFocus(), Qt::Key_Down);
  EXPECT_EQ(state.CursorY, 5);
  QTest::keyClick(ui_.MyFocus(), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(state.CursorX, 5);
  // "%" is not the left arrow, though Qt numbers it 37.
  QTest::keyClick(ui_.MyFocus(), Qt::Key_Percent, Qt::ShiftModifier);
  EXPECT_EQ(state.CursorX, 5);

  QTest::mouseClick(ui_.Continue(), Qt::LeftButton);
  const QPoint cell = CursorToAnEmptyCell();
  ui_.MyFocus()->setText("Text1");
  QTest::keyClick(ui_.MyFocus(), Qt::Key_7);
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 7);
  EXPECT_EQ(ui_.MyFocus()->text(), "Text1");
  // A letter changes nothing on the board and goes on to MyFocus.
  QTest::keyClick(ui_.MyFocus(), Qt::Key_Q);
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 7);
  EXPECT_EQ(ui_.MyFocus()->text(), "Text1q");
}

TEST_F(DisplayTest, ClicksReachThePlayRulesOnlyOnTheUncoveredDrawingArea) {
  StartUp();
  GameState& state = display_.State();
  // The notice panel takes clicks over the board, labels included.
  ui_.ClickWindowAt(CellCentre(0, 0));
  ui_.ClickWindowAt(CellCentre(4, 2));
  EXPECT_EQ(state.CursorX, 4);
  EXPECT_EQ(state.CursorY, 4);

  QTest::mouseClick(ui_.Continue(), Qt::LeftButton);
  ui_.ClickWindowAt(CellCentre(0, 0));
  EXPECT_EQ(state.CursorX, 0);
  EXPECT_EQ(state.CursorY, 0);
  ui_.ClickWindowAt(CellCentre(8, 7), Qt::RightButton);
  EXPECT_EQ(state.CursorX, 8);
  EXPECT_EQ(state.CursorY, 7);
  EXPECT_EQ(display_.SurfaceImage().pixelColor(CellEdge(8) + 3, CellEdge(7) + 3),
            QColor(0, 127, 191));
  // A digit button is a control: its click is a button press, never a board click.
  ui_.ClickWindowAt(QPoint(418, 30));
  EXPECT_EQ(state.CursorX, 8);
  EXPECT_EQ(state.CursorY, 7);
}

TEST_F(DisplayTest, DigitButtonsWriteOnlyOnceThePanelIsGoneAndGiveTheFocusBack) {
  StartUp();
  GameState& state = display_.State();
  QTest::mouseClick(ui_.Continue(), Qt::LeftButton);
  const QPoint cell = CursorToAnEmptyCell();
  ASSERT_EQ(state.Entry[cell.x()][cell.y()], 0);
  ui_.ClickWindowAt(ui_.DigitButton(6)->geometry().center());
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 6);
  EXPECT_EQ(display_.focusWidget(), ui_.MyFocus());
  ui_.ClickWindowAt(ui_.DigitButton(0)->geometry().center());
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 0);
}

TEST_F(DisplayTest, DigitButtonsDoNothingWhileThePanelShows) {
  StartUp();
  GameState& state = display_.State();
  // The cursor on an empty cell, where a digit would go.
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      if (state.Given[x][y] == 0) {
        state.CursorX = x;
        state.CursorY = y;
      }
    }
  }
  const DigitGrid entries = state.Entry;
  for (int k = 0; k < 10; ++k) ui_.ClickWindowAt(ui_.DigitButton(k)->geometry().center());
  EXPECT_EQ(state.Entry, entries);
}

// Which window operations let pending events run: DrawGrid and DrawCursor, never the others.
TEST_F(DisplayTest, OnlyDrawGridAndDrawCursorLetPendingEventsRun) {
  StartUp();
  struct Case {
    const char* name;
    std::function<void()> operation;
    bool runsEvents;
  };
  const Case cases[] = {
      {"DrawGrid", [&] { display_.DrawGrid(); }, true},
      {"DrawCursor", [&] { display_.DrawCursor(); }, true},
      {"DrawCell", [&] { display_.DrawCell(); }, false},
      {"DrawCellMarked", [&] { display_.DrawCellMarked(); }, false},
      {"ShowSuccess", [&] { display_.ShowSuccess(); }, false},
      {"ClearSurface", [&] { display_.ClearSurface(); }, false},
  };
  for (const Case& c : cases) {
    bool ran = false;
    QTimer::singleShot(0, &display_, [&ran] { ran = true; });
    c.operation();
    EXPECT_EQ(ran, c.runsEvents) << c.name;
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran) << c.name;
  }
}

TEST_F(DisplayTest, ACloseAfterStartUpEndsTheProgram) {
  StartUp();
  EXPECT_TRUE(display_.close());
  EXPECT_TRUE(display_.WasClosed());
  EXPECT_FALSE(display_.isVisible());
}

TEST_F(DisplayTest, FileQuitAndCtrlQCloseTheWindowLikeItsCloseButton) {
  StartUp();
  QAction* quit = display_.findChild<QAction*>(QStringLiteral("Quit"));
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_TRUE(quit->isEnabled());
  // Typed where the player types: the board's hidden focus holder.
  QTest::keyClick(ui_.MyFocus(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(display_.WasClosed());
  EXPECT_FALSE(display_.isVisible());
}

TEST_F(DisplayTest, FileQuitDuringStartUpIsCancelledAndEndsTheProgramAtTheIndexBuild) {
  bool openAfterQuit = false;
  QTimer::singleShot(0, &display_, [&] {
    display_.findChild<QAction*>(QStringLiteral("Quit"))->trigger();
    openAfterQuit = display_.isVisible();
  });
  const LoadResult result = display_.Load();
  EXPECT_EQ(result.Outcome, LoadOutcome::Ended);
  EXPECT_TRUE(openAfterQuit);
  EXPECT_FALSE(display_.WasClosed());
  EXPECT_FALSE(display_.State().Playing);
}

TEST_F(DisplayTest, HelpAboutShowsTheVersionTheLicenceAndWhatTheGameIsWithoutStoppingStartUp) {
  QMessageBox* box = nullptr;
  // Asked for while start-up lets events run: start-up goes on with the box open.
  QTimer::singleShot(0, &display_, [&] {
    display_.findChild<QAction*>(QStringLiteral("About"))->trigger();
    box = display_.findChild<QMessageBox*>(QStringLiteral("AboutBox"));
  });
  StartUp();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(display_.State().Playing);
  const QString text = box->text();
  EXPECT_TRUE(text.contains(QStringLiteral("Gridon ") + QString::fromUtf8(kVersion)))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("MIT"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8(kDescription).toHtmlEscaped())) << text.toStdString();
  // Its keys are its own: Return closes it and reaches no board.
  const DigitGrid entries = display_.State().Entry;
  QTest::keyClick(box, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(display_.findChild<QMessageBox*>(QStringLiteral("AboutBox")), nullptr);
  EXPECT_EQ(display_.State().Entry, entries);
  EXPECT_TRUE(display_.isVisible());
}

TEST_F(DisplayTest, ACloseAtStepSevenIsCancelledAndEndsTheProgramAtTheIndexBuild) {
  bool openAfterClose = false;
  QTimer::singleShot(0, &display_, [&] {
    display_.close();
    openAfterClose = display_.isVisible();
  });
  const LoadResult result = display_.Load();
  EXPECT_EQ(result.Outcome, LoadOutcome::Ended);
  EXPECT_TRUE(openAfterClose);
  EXPECT_TRUE(display_.isVisible());
  EXPECT_FALSE(display_.WasClosed());
  // The library was loaded, nothing after the index build ran.
  EXPECT_FALSE(display_.State().Puzzles[1].empty());
  EXPECT_FALSE(display_.State().Playing);
  EXPECT_EQ(display_.windowTitle(), "Loading...");
}

TEST_F(DisplayTest, ACloseAtStepNineIsCancelledAndEndsTheProgramAtTheIndexBuild) {
  bool openAfterClose = false;
  OnTitle atStepNine(display_, "Loading...", [&] {
    display_.close();
    openAfterClose = display_.isVisible();
  });
  const LoadResult result = display_.Load();
  EXPECT_EQ(result.Outcome, LoadOutcome::Ended);
  EXPECT_TRUE(openAfterClose);
  EXPECT_FALSE(display_.WasClosed());
  EXPECT_TRUE(display_.State().QuitFlag);
  EXPECT_FALSE(display_.State().Playing);
}

// A close asked for while the library loads is dispatched by the first deal's drawing, after
// QuitFlag is set: it goes through, and the program must not wait in an empty event loop.
TEST_F(DisplayTest, ACloseDuringTheFirstDealClosesTheWindowAndStartUpReportsIt) {
  OnTitle atStepNine(display_, "Loading...",
                     [&] { QTimer::singleShot(0, &display_, [&] { display_.close(); }); });
  const LoadResult result = display_.Load();
  EXPECT_EQ(result.Outcome, LoadOutcome::Running);
  EXPECT_TRUE(display_.WasClosed());
  EXPECT_FALSE(display_.isVisible());
}

TEST_F(DisplayTest, InputBeforeTheLibraryIsIndexedIsIgnored) {
  bool checked = false;
  QTimer::singleShot(0, &display_, [&] {
    GameState& state = display_.State();
    QTest::mouseClick(ui_.Continue(), Qt::LeftButton);  // the panel may go at any time
    ui_.ClickWindowAt(CellCentre(3, 3));
    ui_.NewClues(30)->trigger();
    ui_.New()->trigger();
    QTest::keyClick(ui_.MyFocus(), Qt::Key_Right);
    EXPECT_TRUE(ui_.NewClues(36)->isChecked());
    EXPECT_FALSE(ui_.NewClues(30)->isChecked());
    EXPECT_FALSE(state.Playing);
    EXPECT_EQ(state.CursorX, 0);
    EXPECT_EQ(display_.SurfaceImage().pixelColor(100, 100), QColor(0, 0, 0));
    checked = true;
  });
  StartUp();
  EXPECT_TRUE(checked);
}

// Counts the input that reaches the window's controls, before any of the window's own filters.
class InputCounter : public QObject {
 public:
  InputCounter(QObject* keyTarget, QObject* clickTarget)
      : keyTarget_(keyTarget), clickTarget_(clickTarget) {
    qApp->installEventFilter(this);
  }
  ~InputCounter() override { qApp->removeEventFilter(this); }
  InputCounter(const InputCounter&) = delete;
  InputCounter& operator=(const InputCounter&) = delete;

  int Keys = 0;
  int Clicks = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && watched == keyTarget_) ++Keys;
    if (event->type() == QEvent::MouseButtonPress && watched == clickTarget_) ++Clicks;
    return false;
  }

 private:
  QObject* keyTarget_;
  QObject* clickTarget_;
};

// The board as it must look for `state` in play: the grid, every cell plain, the cursor's ring.
QImage BoardInPlay(GameState state) {
  ImageSurface surface;
  BoardRenderer renderer(state, surface);
  renderer.DrawGrid();
  const int cursorX = state.CursorX;
  const int cursorY = state.CursorY;
  for (state.CursorX = 0; state.CursorX < 9; ++state.CursorX) {
    for (state.CursorY = 0; state.CursorY < 9; ++state.CursorY) renderer.DrawCell();
  }
  state.CursorX = cursorX;
  state.CursorY = cursorY;
  renderer.DrawCursor();
  return surface.Image();
}

// Tens of thousands of keys, clicks and New Puzzle commands queued before a deal: handlers nest
// inside one another's drawing only up to the fixed depth, and the backlog runs at the outer
// levels, one event after another in its order, none lost. The test's note gives the depth
// reached and the stack it took.
TEST_F(DisplayTest, ABurstOfQueuedInputRunsInOrderWithoutPilingUpOnTheStack) {
  StartUp();
  QTest::mouseClick(ui_.Continue(), Qt::LeftButton);
  QWidget* area = ui_.DrawingArea();
  QLineEdit* myFocus = ui_.MyFocus();
  myFocus->clear();
  const InputCounter counter(myFocus, area);
  int deals = 0;
  QObject::connect(ui_.New(), &QAction::triggered, &display_, [&deals] { ++deals; });
  for (int c = 25; c <= 36; ++c) {
    QObject::connect(ui_.NewClues(c), &QAction::triggered, &display_, [&deals] { ++deals; });
  }

  constexpr int kTimers = 64;
  InputQueue queue(kTimers);
  const auto queueKey = [&](Qt::Key key, const QString& text = {}) {
    queue.Add([myFocus, key, text] {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
      QCoreApplication::sendEvent(myFocus, &press);
    });
  };
  const auto queueClick = [&](int x, int y) {
    queue.Add([area, at = QPointF(CellCentre(x, y))] {
      for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, area->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(area, &click);
      }
    });
  };
  const auto queueCommand = [&](QAction* action) { queue.Add([action] { action->trigger(); }); };

  // Rounds of a click, a digit typed there and three arrows, with a New Puzzle or a difficulty
  // now and then: games fill up and end in their verdicts along the way. Every tenth round adds
  // a letter, which goes on to MyFocus, where the letters line up in the order they were
  // handled. (Few, as the line edit lays out its whole text again for every character.)
  constexpr int kRounds = 6000;
  constexpr int kRoundsPerDeal = 100;
  constexpr int kRoundsPerLetter = 10;
  QString letters;
  int commands = 0;
  for (int round = 0; round < kRounds; ++round) {
    if (round % kRoundsPerDeal == 0) {
      const int deal = round / kRoundsPerDeal;
      queueCommand(deal % 2 == 0 ? ui_.New() : ui_.NewClues(25 + deal % 12));
      ++commands;
    }
    queueClick(round % 9, (round / 9) % 9);
    const int digit = 1 + round % 9;
    queueKey(static_cast<Qt::Key>(Qt::Key_0 + digit), QString::number(digit));
    queueKey(Qt::Key_Right);
    queueKey(round % 2 == 0 ? Qt::Key_Down : Qt::Key_Up);
    queueKey(Qt::Key_Down);
    if (round % kRoundsPerLetter == 0) {
      const int index = (round / kRoundsPerLetter) % 26;
      const QChar letter(u'a' + index);
      queueKey(static_cast<Qt::Key>(Qt::Key_A + index), letter);
      letters += letter;
    }
  }
  // The last ones leave a fresh puzzle of 27 givens with the cursor moved to (3, 7). Input that
  // runs while a deal draws its grid is overwritten by the deal, and each time events are let
  // run every timer delivers at most once: the arrows keep the click out of the deal's reach.
  queueCommand(ui_.NewClues(27));
  ++commands;
  for (int k = 0; k < 4 * kTimers; ++k) queueKey(Qt::Key_Up);
  queueClick(2, 7);
  queueKey(Qt::Key_Right);
  const int keys = 4 * kRounds + static_cast<int>(letters.size()) + 4 * kTimers + 1;
  const int clicks = kRounds + 1;

  queue.Start();
  ui_.New()->trigger();
  // What the deal's drawing left runs at the outer level, as in the event loop.
  QElapsedTimer waiting;
  waiting.start();
  while (!queue.Empty() && waiting.elapsed() < 60000) QCoreApplication::processEvents();
  ASSERT_TRUE(queue.Empty());

  const BoundedEventRun& eventRun = display_.EventRun();
  EXPECT_EQ(eventRun.DeepestLevelReached(), BoundedEventRun::kDeepestLevel);
  EXPECT_EQ(display_.DeepestHandlerNesting(), BoundedEventRun::kDeepestLevel + 1);
  const std::size_t stackBytes = eventRun.DeepestStackBytes();
  RecordProperty("deepest_event_run_level", eventRun.DeepestLevelReached());
  RecordProperty("deepest_handler_nesting", display_.DeepestHandlerNesting());
  RecordProperty("stack_bytes_below_outermost_level", static_cast<int>(stackBytes));
  std::printf(
      "[   NOTE   ] %d levels of letting events run, %d handlers nested, %zu bytes of "
      "stack below the outermost level, %zu bytes a level\n",
      eventRun.DeepestLevelReached(), display_.DeepestHandlerNesting(), stackBytes,
      stackBytes / static_cast<std::size_t>(eventRun.DeepestLevelReached() - 1));
  EXPECT_EQ(counter.Keys, keys);
  EXPECT_EQ(counter.Clicks, clicks);
  EXPECT_EQ(deals, commands + 1);
  QString typed = myFocus->text();
  typed.remove(QRegularExpression(QStringLiteral("[0-9]")));  // digits that play did not take
  EXPECT_TRUE(typed == letters) << typed.left(60).toStdString();

  const GameState& state = display_.State();
  EXPECT_TRUE(ui_.NewClues(27)->isChecked());
  EXPECT_EQ(CheckedCount(), 1);
  EXPECT_EQ(GivenCount(), 27);
  EXPECT_TRUE(state.Playing);
  EXPECT_EQ(state.Entry, state.Given);
  EXPECT_EQ(state.CursorX, 3);
  EXPECT_EQ(state.CursorY, 7);
  EXPECT_TRUE(display_.SurfaceImage() == BoardInPlay(state));
}

TEST(DisplayStartUpTest, AMissingLibraryFailsWithAMessageNamingTheFile) {
  const TempFolder empty;
  FixedClock clock;
  Display display(clock, empty.Path());
  const LoadResult result = display.Load();
  EXPECT_EQ(result.Outcome, LoadOutcome::Failed);
  EXPECT_NE(result.Message.find("Puzzles.dat"), std::string::npos) << result.Message;
  EXPECT_FALSE(display.State().Playing);
  EXPECT_FALSE(display.State().QuitFlag);
}

// A plain library whose scrambled form cannot be written (here a folder stands in its way) is
// played as read, and the window keeps the note for standard error.
TEST(DisplayStartUpTest, APlainLibraryThatCannotBeRebuiltIsPlayedWithANote) {
  const TempFolder folder;
  testing::WriteBytes(folder / "Puzzles.all", testing::PlainText(testing::FixtureLibrary()));
  std::filesystem::create_directory(folder / "Puzzles.dat");
  FixedClock clock;
  Display display(clock, folder.Path());
  const LoadResult result = display.Load();
  EXPECT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
  EXPECT_TRUE(display.State().Playing);
  EXPECT_NE(display.LoadWarning().find("Puzzles.dat could not be updated"), std::string::npos)
      << display.LoadWarning();
}

TEST(DisplayStartUpTest, WritingThePuzzleSetWithACloseAlreadyAskedForLeavesAnEmptyFileAndEnds) {
  const TempFolder folder;
  FixedClock clock;
  Display display(clock, folder.Path(), StartupMode::WritePuzzleSet);
  QTimer::singleShot(0, &display, [&] { display.close(); });
  const LoadResult result = display.Load();
  EXPECT_EQ(result.Outcome, LoadOutcome::Ended) << result.Message;
  EXPECT_FALSE(display.WasClosed());
  ASSERT_TRUE(std::filesystem::exists(folder / "Puzzles.txt"));
  EXPECT_EQ(std::filesystem::file_size(folder / "Puzzles.txt"), 0u);
  // No library was needed or made.
  EXPECT_FALSE(std::filesystem::exists(folder / "Puzzles.dat"));
  EXPECT_EQ(display.State().CursorX, 0);
  EXPECT_EQ(display.State().CursorY, 0);
}

// While the generator yields, the cursor fields are its loop variables (at times one past the
// last cell): input must not reach the play rules, or a click would draw outside the board.
TEST(DisplayStartUpTest, WhileThePuzzleSetIsWrittenInputIsIgnoredAndACloseStopsItAtCompleteLines) {
  const TempFolder folder;
  FixedClock clock;
  Display display(clock, folder.Path(), StartupMode::WritePuzzleSet);
  const Controls ui(display);
  int puzzleAtClose = 0;
  // Posted when the first puzzle's title appears; runs at the generator's next yield.
  OnTitle duringTheWriter(display, "Gridon 1.0 - #1", [&] {
    GameState& state = display.State();
    const auto cursor = std::pair(state.CursorX, state.CursorY);
    const DigitGrid entries = state.Entry;
    const DigitGrid givens = state.Given;
    QTest::mouseClick(ui.Continue(), Qt::LeftButton);
    for (int x = 0; x < 9; ++x) ui.ClickWindowAt(CellCentre(x, 8 - x));
    for (const int k : {0, 5, 9}) ui.ClickWindowAt(ui.DigitButton(k)->geometry().center());
    for (const auto key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_5, Qt::Key_0}) {
      QTest::keyClick(ui.MyFocus(), key);
    }
    ui.New()->trigger();
    ui.NewClues(25)->trigger();
    EXPECT_EQ(std::pair(state.CursorX, state.CursorY), cursor);
    EXPECT_EQ(state.Entry, entries);
    EXPECT_EQ(state.Given, givens);
    EXPECT_TRUE(ui.NewClues(36)->isChecked());
    EXPECT_FALSE(ui.NewClues(25)->isChecked());

    const QString title = display.windowTitle();
    puzzleAtClose = title.mid(title.indexOf('#') + 1).toInt();
    display.close();
    EXPECT_TRUE(display.isVisible());
  });
  const LoadResult result = display.Load();
  EXPECT_EQ(result.Outcome, LoadOutcome::Ended) << result.Message;
  ASSERT_GE(puzzleAtClose, 1);
  // Exactly the complete lines of the puzzles before the one the close interrupted.
  const std::string text = testing::ReadBytes(folder / "Puzzles.txt");
  EXPECT_EQ(text.size(), static_cast<std::size_t>(83 * (puzzleAtClose - 1)));
  EXPECT_TRUE(display.State().QuitFlag);
}

TEST(DisplayStartUpTest, APuzzleSetThatCannotBeWrittenFailsWithAMessage) {
  const TempFolder folder;
  std::filesystem::create_directory(folder / "Puzzles.txt");  // not a file anyone can write
  FixedClock clock;
  Display display(clock, folder.Path(), StartupMode::WritePuzzleSet);
  const LoadResult result = display.Load();
  EXPECT_EQ(result.Outcome, LoadOutcome::Failed);
  EXPECT_NE(result.Message.find("Puzzles.txt"), std::string::npos) << result.Message;
}

}  // namespace
}  // namespace gridon
