// Tests of the statistics: what solved games add up to per number of clues, their file read back
// after a restart, and a damaged file set aside as a damaged saved game is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "player/GameClock.h"
#include "player/Statistics.h"
#include "player/StatisticsFile.h"
#include "support/TempFolder.h"

namespace gridon {
namespace {

Statistics SomeGames() {
  Statistics statistics;
  statistics.Add({30, 300, 0, {}});
  statistics.Add({30, 100, 2, {}});
  statistics.Add({30, 200, 0, "Hard"});
  statistics.Add({25, 90, 1, {}});
  statistics.Add({25, 50, 0, {}});
  return statistics;
}

TEST(StatisticsTest, EachNumberOfCluesHasItsSolvedGamesBestAndMedianTimeAndHints) {
  const auto summaries = SomeGames().ByClues();
  ASSERT_EQ(summaries.size(), 2u);
  const ClueSummary thirty = summaries.at(30);
  EXPECT_EQ(thirty.Solved, 3);
  EXPECT_EQ(thirty.BestSeconds, 100);
  EXPECT_EQ(thirty.MedianSeconds, 200) << "the middle of three";
  EXPECT_EQ(thirty.HintsUsed, 2);
  EXPECT_EQ(thirty.BestWithoutHints, 200) << "the best of 30 clues took hints";
  const ClueSummary twentyFive = summaries.at(25);
  EXPECT_EQ(twentyFive.Solved, 2);
  EXPECT_EQ(twentyFive.BestSeconds, 50);
  EXPECT_EQ(twentyFive.MedianSeconds, 70) << "between the middle two";
  EXPECT_EQ(twentyFive.BestWithoutHints, 50);
  Statistics aided;
  aided.Add({28, 186, 19, "Fiendish"});
  EXPECT_EQ(aided.ByLevel().at(Level::Fiendish).BestWithoutHints, std::nullopt)
      << "a best with 19 hints is no record";
  EXPECT_EQ(summaries.begin()->first, 25) << "fewest clues first";
  EXPECT_EQ(FormatElapsed(75), "1:15");

  // Only the game that carries a level is counted under it.
  const auto byLevel = SomeGames().ByLevel();
  ASSERT_EQ(byLevel.size(), 1u);
  EXPECT_EQ(byLevel.at(Level::Hard).Solved, 1);
  EXPECT_EQ(byLevel.at(Level::Hard).BestSeconds, 200);
  EXPECT_EQ(FormatElapsed(3725), "1:02:05");
}

TEST(StatisticsTest, TheTextReadsBackAndAnythingOutOfPlaceRefusesTheWhole) {
  const std::string text = FormatStatistics(SomeGames());
  const StatisticsRead read = ParseStatistics(text);
  ASSERT_TRUE(read.Read) << read.Fault;
  EXPECT_EQ(*read.Read, SomeGames());
  EXPECT_TRUE(ParseStatistics("gridon statistics 1\n").Read) << "no games yet";
  for (const char* damaged :
       {"", "gridon statistics 1", "gridon statistics 2\n", "gridon statistics 1\ngame 30 5 0 -",
        "gridon statistics 1\ngame 30 5 0\n", "gridon statistics 1\ngame 0 5 0 -\n",
        "gridon statistics 1\ngame 30 -5 0 -\n", "gridon statistics 1\ngame 30 5 99 -\n",
        "gridon statistics 1\ngame 30 5x 0 -\n", "gridon statistics 1\ngame 30 5 0 HARD\n",
        "gridon statistics 1\n\n", "gridon statistics 1\r\ngame 30 5 0 -\r\n",
        "gridon statistics 1\ngame 30  5 0 -\n"}) {
    EXPECT_FALSE(ParseStatistics(damaged).Read) << damaged;
  }
}

TEST(StatisticsTest, TheFileSurvivesARestartAndADamagedOneIsSetAside) {
  testing::TempFolder folder;
  const auto file = folder / kStatisticsFileName;
  StatisticsLoad none = ReadStatisticsFile(file);
  EXPECT_TRUE(none.Read.Games().empty());
  EXPECT_EQ(none.Error, "");

  ASSERT_EQ(WriteStatisticsFile(file, SomeGames()), std::nullopt);
  StatisticsLoad load = ReadStatisticsFile(file);
  EXPECT_EQ(load.Error, "");
  EXPECT_EQ(load.Read, SomeGames());

  std::ofstream(file, std::ios::binary | std::ios::app) << "game thirty\n";
  load = ReadStatisticsFile(file);
  EXPECT_TRUE(load.Read.Games().empty());
  EXPECT_NE(load.Error.find("set aside"), std::string::npos) << load.Error;
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad"));

  // A folder where the file should be is refused too, and never read.
  std::filesystem::create_directory(file);
  load = ReadStatisticsFile(file);
  EXPECT_NE(load.Error, "");
  EXPECT_NE(WriteStatisticsFile("/proc/gridon/statistics.txt", SomeGames()), std::nullopt);
}

}  // namespace
}  // namespace gridon
