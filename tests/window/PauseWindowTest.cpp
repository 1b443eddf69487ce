// Tests of View > Pause in the game window: a cover that shows no digit, and the clock stopped
// until a key, a click or a command resumes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "support/ManualClock.h"
#include "window/Display.h"
#include "window/FixtureProgramFolder.h"

namespace gridon {
namespace {

using testing::FixtureProgramFolder;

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
  std::int64_t Elapsed() const { return display_.GameTime().ElapsedSeconds(); }

  testing::ManualClock time_;
  Display display_{time_, FixtureProgramFolder()};
};

TEST_F(PauseTest, ThePausedBoardShowsNoDigitAndNothingOfTheGame) {
  Find<QAction>("Pause")->trigger();
  const QImage paused = Shown();
  // One plain colour over every cell and the digit column; only the word "Paused" in the middle.
  const QColor cover = paused.pixelColor(0, 0);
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
  EXPECT_TRUE(Find<QWidget>("PauseCover")->isHidden()) << "a command resumes";
  Find<QAction>("Pause")->trigger();
  EXPECT_EQ(Shown(), paused);
}

TEST_F(PauseTest, TheClockStandsStillUntilAKeyOrAClickResumes) {
  time_.Advance(5);
  EXPECT_EQ(Elapsed(), 5);
  QTest::keyClick(Find<QLineEdit>("MyFocus"), Qt::Key_Pause);
  ASSERT_FALSE(Find<QWidget>("PauseCover")->isHidden());
  time_.Advance(10);
  EXPECT_EQ(Elapsed(), 5);

  // The key resumes and does nothing else: neither a digit nor a move reaches the board.
  const GameState before = display_.State();
  Key(Qt::Key_Left);
  EXPECT_TRUE(Find<QWidget>("PauseCover")->isHidden());
  EXPECT_EQ(display_.State().CursorX, before.CursorX);
  time_.Advance(3);
  EXPECT_EQ(Elapsed(), 8);

  QTest::keyClick(Find<QLineEdit>("MyFocus"), Qt::Key_Pause);
  QTest::keyClick(Find<QLineEdit>("MyFocus"), Qt::Key_Pause);
  EXPECT_TRUE(Find<QWidget>("PauseCover")->isHidden()) << "Pause again resumes";
  Find<QAction>("Pause")->trigger();
  Key(Qt::Key_7);
  EXPECT_EQ(display_.State().Entry, before.Entry);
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
