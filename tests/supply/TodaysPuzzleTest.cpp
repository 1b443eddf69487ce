// Today's puzzle: fixed for a date, its level from the day of the week.
#include <gtest/gtest.h>

#include <chrono>

#include "library/PuzzleLine.h"
#include "supply/SupplyCommand.h"
#include "supply/TodaysPuzzle.h"

namespace gridon {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

TEST(TodaysPuzzleTest, TheLevelRisesThroughTheWeek) {
  // 2026-12-14 is a Monday.
  const Level expected[] = {Level::Easy,     Level::Moderate, Level::Hard,    Level::Hard,
                            Level::Fiendish, Level::Fiendish, Level::Fiendish};
  for (unsigned k = 0; k < 7; ++k) {
    const auto date = year_month_day{year(2026), month(12), day(14 + k)};
    EXPECT_EQ(TodaysOrder(date).Order.Level, expected[k]) << k;
    EXPECT_EQ(TodaysOrder(date).Order.Clues, kTodaysClues);
  }
}

// Pinned: every player, on every build, gets these puzzles on these days. A change here changes
// the puzzle people share for a date.
TEST(TodaysPuzzleTest, ADatesPuzzleIsFixed) {
  struct Pin {
    year_month_day Date;
    const char* Text;
  };
  const Pin pins[] = {
      {year_month_day{year(2026), month(12), day(14)},
       ".7.....35.386..9.75...87......7........136.8..56.98....4.5..3.6.......7996..2..."
       "8\tEasy\t81"},
      {year_month_day{year(2027), month(2), day(26)},
       "..2..1.3....24387683..7.1.2..18..6........72......7.9.6.3...2....75.....2...3.."
       "67\tFiendish\t222"},
  };
  for (const Pin& pin : pins) {
    const auto puzzle = MakeTodaysPuzzle(pin.Date);
    ASSERT_TRUE(puzzle.has_value());
    EXPECT_EQ(MadePuzzleText(*puzzle), pin.Text);
    EXPECT_EQ(ClueCount(puzzle->Line), kTodaysClues);
  }
}

TEST(TodaysPuzzleTest, DatesAreReadStrictly) {
  EXPECT_EQ(ParseDate("2026-12-15"), (year_month_day{year(2026), month(12), day(15)}));
  EXPECT_EQ(ParseDate("2028-02-29"), (year_month_day{year(2028), month(2), day(29)}));
  for (const char* wrong : {"2026-02-29", "2026-13-01", "2026-12-1", "20261215", "2026-12-15x", "",
                            "+026-12-15", "2026-1a-15"}) {
    EXPECT_FALSE(ParseDate(wrong).has_value()) << wrong;
  }
}

}  // namespace
}  // namespace gridon
