// The game clock driven by a hand-moved clock: when it runs, what it shows, when it wakes.
#include <gtest/gtest.h>

#include <string>

#include "player/GameClock.h"
#include "support/ManualClock.h"

namespace gridon {
namespace {

using testing::ManualClock;

TEST(FormatElapsedTest, MinutesAndSecondsThenHours) {
  const struct {
    std::int64_t seconds;
    const char* text;
  } cases[] = {{0, "0:00"},       {9, "0:09"},       {59, "0:59"},
               {60, "1:00"},      {252, "4:12"},     {3599, "59:59"},
               {3600, "1:00:00"}, {3661, "1:01:01"}, {36000 + 59, "10:00:59"},
               {-5, "0:00"}};
  for (const auto& c : cases) EXPECT_EQ(FormatElapsed(c.seconds), c.text) << c.seconds;
}

class GameClockTest : public ::testing::Test {
 protected:
  ManualClock time_;
  GameClock clock_{time_};
};

TEST_F(GameClockTest, RunsFromZeroWithEachDealAndStopsAtTheVerdict) {
  EXPECT_EQ(clock_.Text(), "0:00");
  clock_.Restart(true);
  time_.Advance(61.5);
  EXPECT_EQ(clock_.Text(), "1:01");
  // The verdict closes play: the time stays where it was.
  clock_.SetPlayOpen(false);
  EXPECT_FALSE(clock_.IsRunning());
  time_.Advance(500);
  EXPECT_EQ(clock_.ElapsedSeconds(), 61);
  // The next deal starts again at 0:00.
  clock_.Restart(true);
  EXPECT_EQ(clock_.Text(), "0:00");
  time_.Advance(2);
  EXPECT_EQ(clock_.Text(), "0:02");
  // A deal that finds no puzzle leaves play closed, and the clock at 0:00.
  clock_.Restart(false);
  time_.Advance(30);
  EXPECT_EQ(clock_.Text(), "0:00");
}

TEST_F(GameClockTest, PausesWhileTheBoardIsUnseenAndGoesOnWhenSeenAgain) {
  clock_.Restart(true);
  time_.Advance(5.4);
  clock_.SetSeen(false);
  time_.Advance(1000);
  EXPECT_EQ(clock_.ElapsedSeconds(), 5);
  EXPECT_FALSE(clock_.MillisecondsToNextChange().has_value()) << "no wake-ups while paused";
  clock_.SetSeen(true);
  time_.Advance(3);
  EXPECT_EQ(clock_.ElapsedSeconds(), 8);
  // A deal while unseen starts the new game paused.
  clock_.SetSeen(false);
  clock_.Restart(true);
  time_.Advance(40);
  clock_.SetSeen(true);
  time_.Advance(1.5);
  EXPECT_EQ(clock_.Text(), "0:01");
  // Seen twice over, or play opened twice over, changes nothing.
  clock_.SetSeen(true);
  clock_.SetPlayOpen(true);
  time_.Advance(1);
  EXPECT_EQ(clock_.Text(), "0:02");
}

TEST_F(GameClockTest, GoesOnAcrossMidnight) {
  ManualClock lateTime(86400.0 - 10.0);
  GameClock clock(lateTime);
  clock.Restart(true);
  lateTime.Advance(25);
  EXPECT_EQ(clock.Text(), "0:25");
}

TEST_F(GameClockTest, RestoresAGamesTimeRunningOrStopped) {
  clock_.Restart(true);
  time_.Advance(100);
  // A saved game resumed with its play open goes on from its time.
  clock_.Restore(252, true);
  EXPECT_EQ(clock_.Text(), "4:12");
  time_.Advance(3);
  EXPECT_EQ(clock_.Text(), "4:15");
  // A finished game brought back keeps its final time.
  clock_.Restore(3723, false);
  time_.Advance(50);
  EXPECT_EQ(clock_.Text(), "1:02:03");
  // Restored while unseen: paused until seen.
  clock_.SetSeen(false);
  clock_.Restore(10, true);
  time_.Advance(20);
  EXPECT_EQ(clock_.ElapsedSeconds(), 10);
}

TEST_F(GameClockTest, WakesOncePerShownSecondAndNeverWhileStopped) {
  clock_.Restart(true);
  time_.Advance(0.3);
  // Woken each time exactly when asked: every wake shows the next second, and wakes are at least
  // a second apart, however the start fell within a second.
  std::string shown = clock_.Text();
  for (int k = 1; k <= 5; ++k) {
    const auto wait = clock_.MillisecondsToNextChange();
    ASSERT_TRUE(wait.has_value());
    EXPECT_GT(*wait, 0);
    if (k > 1) {
      EXPECT_GE(*wait, 990) << "wake " << k;
    }
    time_.Advance(*wait / 1000.0);
    const std::string next = clock_.Text();
    EXPECT_EQ(next, FormatElapsed(k)) << "wake " << k << " after " << shown;
    shown = next;
  }
  clock_.SetPlayOpen(false);
  EXPECT_FALSE(clock_.MillisecondsToNextChange().has_value());
}

}  // namespace
}  // namespace gridon
