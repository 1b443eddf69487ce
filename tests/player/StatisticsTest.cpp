// Tests of the statistics: what solved games add up to per number of clues, their file read back
// after a restart, damaged records set aside alone, and two copies of the game merging.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <thread>
#include <vector>

#include "PlayerFixture.h"
#include "player/GameClock.h"
#include "player/SolvedGameTally.h"
#include "player/Statistics.h"
#include "player/StatisticsFile.h"
#include "support/Permissions.h"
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

// Whatever the game can record reads back: the records at the writer's own limits, and games
// beyond them, which the writer brings within (a game with 82 hints once cost every record).
TEST(StatisticsTest, EverythingTheWriterCanWriteReadsBack) {
  Statistics limits;
  for (const int clues : {0, kMostRecordedClues}) limits.Add({clues, 60, 0, {}});
  for (const std::int64_t seconds : {std::int64_t{0}, kMostRecordedSeconds}) {
    limits.Add({30, seconds, 0, {}});
  }
  for (const int hints : {0, 82, kMostRecordedHints}) limits.Add({30, 60, hints, {}});
  for (int level = 1; level <= kLevelCount; ++level) {
    limits.Add({30, 60, 1, std::string(LevelName(static_cast<Level>(level)))});
  }
  Statistics beyond;
  beyond.Add({-1, -5, -3, "Ungraded"});
  beyond.Add({200, std::numeric_limits<std::int64_t>::max(), 0, "Easy Peasy"});
  for (const Statistics* written : {&limits, &beyond}) {
    const StatisticsRead read = ParseStatistics(FormatStatistics(*written));
    ASSERT_TRUE(read.Read) << read.Fault;
    EXPECT_TRUE(read.Damaged.empty()) << read.Damaged.front().Text;
    EXPECT_EQ(*read.Read, *written);
  }
  EXPECT_EQ(beyond.Games()[1].Seconds, kMostRecordedSeconds);
  EXPECT_EQ(beyond.Games()[1].Level, "");

  // The longest record, as often as games are kept, fits the file's size limit.
  Statistics longest;
  longest.Add({kMostRecordedClues, kMostRecordedSeconds, kMostRecordedHints, "Moderate"});
  const std::size_t record = FormatStatistics(longest).size() - FormatStatistics({}).size();
  EXPECT_LE(FormatStatistics({}).size() + record * kMostSolvedGames, kMostStatisticsBytes);
}

TEST(StatisticsTest, ADamagedRecordCostsOnlyItself) {
  const std::string good = FormatStatistics(SomeGames());
  for (const char* damaged : {"game 30 5 0", "game 0x 5 0 -", "game 82 5 0 -", "game 30 -5 0 -",
                              "game 30 5x 0 -", "game 30 5 0 HARD", "", "game 30  5 0 -",
                              "game 30 5 0 -\r", "gamma 30 5 0 -", "game 30 5 2147483648 -"}) {
    SCOPED_TRACE(damaged);
    // Third of the five records, so that records stand on both sides of it.
    std::string text = good;
    std::size_t at = 0;
    for (int line = 0; line < 3; ++line) at = text.find('\n', at) + 1;
    text.insert(at, std::string(damaged) + "\n");
    const StatisticsRead read = ParseStatistics(text);
    ASSERT_TRUE(read.Read) << read.Fault;
    EXPECT_EQ(*read.Read, SomeGames());
    ASSERT_EQ(read.Damaged.size(), 1u);
    EXPECT_EQ(read.Damaged[0].Line, 4u);
    EXPECT_EQ(read.Damaged[0].Text, damaged);
  }
  const StatisticsRead cut = ParseStatistics(good + "game 30 5");
  ASSERT_TRUE(cut.Read);
  EXPECT_EQ(*cut.Read, SomeGames());
  ASSERT_EQ(cut.Damaged.size(), 1u);
  EXPECT_EQ(cut.Damaged[0].Fault, "it is cut short");

  // What is no statistics file of ours at all is refused whole.
  struct Whole {
    const char* Text;
    bool Newer;
  };
  for (const Whole& whole : {Whole{"", false}, Whole{"gridon statistics 1", false},
                             Whole{"gridon statistics 1\r\ngame 30 5 0 -\r\n", false},
                             Whole{"notes\ngame 30 5 0 -\n", false},
                             Whole{"gridon statistics 2\ngame 30 5 0 - more\n", true}}) {
    SCOPED_TRACE(whole.Text);
    const StatisticsRead read = ParseStatistics(whole.Text);
    EXPECT_FALSE(read.Read);
    EXPECT_NE(read.Fault, "");
    EXPECT_EQ(read.Newer, whole.Newer);
  }
}

Statistics ManyGames(int count) {
  Statistics statistics;
  for (int k = 0; k < count; ++k) statistics.Add({25 + k % 10, 100 + k, k % 3, {}});
  return statistics;
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

TEST(StatisticsTest, TheFileSurvivesARestart) {
  testing::TempFolder folder;
  const auto file = folder / kStatisticsFileName;
  StatisticsLoad none = ReadStatisticsFile(file);
  EXPECT_TRUE(none.Read.Games().empty());
  EXPECT_EQ(none.Error, "");
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{}) << "nothing made for no file";

  ASSERT_EQ(WriteStatisticsFile(file, SomeGames()), std::nullopt);
  StatisticsLoad load = ReadStatisticsFile(file);
  EXPECT_EQ(load.Error, "");
  EXPECT_EQ(load.Read, SomeGames());
  EXPECT_NE(WriteStatisticsFile("/proc/gridon/statistics.txt", SomeGames()), std::nullopt);
}

// One wrong character in one of 500 records: that record alone is set aside, in a file of its
// own that never replaces one set aside before, and the message says where it went.
TEST(StatisticsTest, DamagedRecordsAreSetAsideAloneNeverOverAnEarlierOne) {
  testing::TempFolder folder;
  const auto file = folder / kStatisticsFileName;
  std::string text = FormatStatistics(ManyGames(500));
  const std::size_t line100 = text.find("game ", 0);
  std::size_t at = line100;
  for (int k = 0; k < 99; ++k) at = text.find('\n', at) + 1;
  const std::string record = text.substr(at, text.find('\n', at) - at);
  text[at + 1] = 'A';  // "gAme ..."
  Write(file, text);
  Write(folder / "statistics.txt.bad", "set aside before");

  StatisticsLoad load = ReadStatisticsFile(file);
  Statistics kept = ManyGames(500);
  Statistics expected;
  for (std::size_t k = 0; k < kept.Games().size(); ++k) {
    if (k != 99) expected.Add(kept.Games()[k]);
  }
  EXPECT_EQ(load.Read, expected);
  const std::string aside = (folder / "statistics.txt.bad.2").string();
  EXPECT_NE(load.Error.find("line 101"), std::string::npos) << load.Error;
  EXPECT_NE(load.Error.find("set aside in " + aside + ";"), std::string::npos) << load.Error;
  EXPECT_NE(load.Error.find("the other 499 games are kept"), std::string::npos) << load.Error;
  EXPECT_EQ(Bytes(folder / "statistics.txt.bad"), "set aside before");
  std::string damaged = record;
  damaged[1] = 'A';
  EXPECT_EQ(Bytes(aside), damaged + "\n");
  EXPECT_EQ(Bytes(file), FormatStatistics(expected)) << "the good records written back";
  EXPECT_EQ(ReadStatisticsFile(file).Error, "") << "repaired once";
}

// A file that is no statistics at all goes aside whole under the next free name, even where a
// folder full of things holds the first: the message names where it really went.
TEST(StatisticsTest, AWholeFileSetAsideTakesAFreeNameAndSaysWhich) {
  testing::TempFolder folder;
  const auto file = folder / kStatisticsFileName;
  std::filesystem::create_directory(folder / "statistics.txt.bad");
  Write(folder / "statistics.txt.bad" / "inside", "the player's");
  Write(file, "not statistics\n");
  const StatisticsLoad load = ReadStatisticsFile(file);
  EXPECT_TRUE(load.Read.Games().empty());
  const auto aside = folder / "statistics.txt.bad.2";
  EXPECT_NE(load.Error.find("set aside as " + aside.string()), std::string::npos) << load.Error;
  EXPECT_EQ(Bytes(aside), "not statistics\n");
  EXPECT_EQ(Bytes(folder / "statistics.txt.bad" / "inside"), "the player's");

  // A newer Gridon's file is left as it is, and never written over.
  Write(file, "gridon statistics 7\nanything\n");
  const StatisticsLoad newer = ReadStatisticsFile(file);
  EXPECT_NE(newer.Error.find("left as they are"), std::string::npos) << newer.Error;
  const StatisticsSave save = AddToStatisticsFile(file, {30, 60, 0, {}});
  EXPECT_FALSE(save.Saved);
  EXPECT_NE(save.Error, "");
  EXPECT_EQ(Bytes(file), "gridon statistics 7\nanything\n");
}

// A solves (3 games in the file), then B, started before A solved, solves: all four are kept.
TEST(StatisticsTest, TwoCopiesAddingGamesNeverLoseARecord) {
  testing::TempFolder folder;
  const auto file = folder / kStatisticsFileName;
  ASSERT_EQ(WriteStatisticsFile(file, ManyGames(2)), std::nullopt);
  SolvedGameTally a;
  SolvedGameTally b;
  EXPECT_EQ(a.KeepIn(file), std::nullopt);
  EXPECT_EQ(b.KeepIn(file), std::nullopt);
  const SavedGame game = testing::GameInPlay();
  EXPECT_EQ(a.Count(game.Game.Given, game.Game.Solution, 300, 1), std::nullopt);
  SavedGame other = game;
  other.Game.Given[0][0] = 0;
  EXPECT_EQ(b.Count(other.Game.Given, other.Game.Solution, 400, 0), std::nullopt);
  EXPECT_EQ(ReadStatisticsFile(file).Read.Games().size(), 4u);
  EXPECT_EQ(b.Games().Games().size(), 4u) << "B shows what the file holds";

  // Many copies at once, each solving a game every few milliseconds: every game of each is kept.
  constexpr int kGames = 40;
  std::vector<std::thread> copies;
  for (int copy = 0; copy < 3; ++copy) {
    copies.emplace_back([&file, copy] {
      for (int k = 0; k < kGames; ++k) {
        const StatisticsSave save = AddToStatisticsFile(file, {30, 1000 * copy + k, 0, {}});
        ASSERT_EQ(save.Error, "");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  for (std::thread& copy : copies) copy.join();
  EXPECT_EQ(ReadStatisticsFile(file).Read.Games().size(), 4u + 3 * kGames);
}

// As a user: a folder closed to the player is said to be unreadable, nothing in it is set
// aside or written over.
TEST(StatisticsTest, AnUnreadableFolderIsSaidAndNothingIsWrittenOver) {
  if (testing::PermissionsAreOverridden()) GTEST_SKIP() << "folder permissions are overridden";
  testing::TempFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directory(data);
  const auto file = data / kStatisticsFileName;
  ASSERT_EQ(WriteStatisticsFile(file, SomeGames()), std::nullopt);
  std::filesystem::permissions(data, std::filesystem::perms::none);
  const StatisticsLoad load = ReadStatisticsFile(file);
  const StatisticsSave save = AddToStatisticsFile(file, {30, 60, 0, {}});
  std::filesystem::permissions(data, std::filesystem::perms::owner_all);
  EXPECT_NE(load.Error.find("could not be read"), std::string::npos) << load.Error;
  EXPECT_NE(load.Error.find("Permission denied"), std::string::npos) << load.Error;
  EXPECT_FALSE(save.Saved);
  EXPECT_NE(save.Error, "");
  EXPECT_EQ(ReadStatisticsFile(file).Read, SomeGames());

  // Readable but not writable: a damaged record cannot be set aside, so nothing is changed.
  Write(file, FormatStatistics(SomeGames()) + "game thirty\n");
  std::filesystem::permissions(
      data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const StatisticsLoad readOnly = ReadStatisticsFile(file);
  std::filesystem::permissions(data, std::filesystem::perms::owner_all);
  EXPECT_EQ(readOnly.Read, SomeGames());
  EXPECT_NE(readOnly.Error.find("could not be set aside"), std::string::npos) << readOnly.Error;
  EXPECT_EQ(Bytes(file), FormatStatistics(SomeGames()) + "game thirty\n");
}

}  // namespace
}  // namespace gridon
