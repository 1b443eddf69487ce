// Batches of made puzzles: handed over in order, the same with one thread or two, all different.
#include <gtest/gtest.h>

#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "library/PuzzleLine.h"
#include "library/SolutionCount.h"
#include "supply/SupplyBatch.h"
#include "supply/SupplyCommand.h"

namespace gridon {
namespace {

std::vector<std::string> Batch(const PuzzleOrder& order, int count, std::uint64_t seed, int jobs) {
  std::vector<std::string> lines;
  const BatchOutcome outcome =
      MakeBatch(order, count, seed, jobs, {}, [&](int index, const MadePuzzle& puzzle) {
        EXPECT_EQ(index, static_cast<int>(lines.size()));
        lines.push_back(puzzle.Line);
      });
  EXPECT_EQ(outcome.Made, count);
  EXPECT_FALSE(outcome.Stopped || outcome.GaveUp);
  return lines;
}

TEST(SupplyBatchTest, TheSameSeedMakesTheSameBatchWithOneThreadOrTwo) {
  PuzzleOrder order;
  order.Level = Level::Hard;
  order.Clues = 27;
  const std::vector<std::string> one = Batch(order, 12, 2026, 1);
  EXPECT_EQ(Batch(order, 12, 2026, 2), one);
  EXPECT_EQ(Batch(order, 12, 2026, 3), one);
  // Each puzzle of a batch is its own: no repeats.
  EXPECT_EQ(std::set<std::string>(one.begin(), one.end()).size(), one.size());
  for (const std::string& line : one) {
    EXPECT_EQ(ClueCount(line), 27);
    EXPECT_EQ(CountSolutions(line, 2), 1);
  }
}

// A batch stopped part way hands over nothing more and says so; one whose order no puzzle meets
// says it gave up, rather than running for ever.
TEST(SupplyBatchTest, AStoppedOrImpossibleBatchEndsAndSaysWhy) {
  PuzzleOrder order;
  order.Level = Level::Easy;
  order.Clues = 30;
  std::stop_source stop;
  int handed = 0;
  const BatchOutcome stopped =
      MakeBatch(order, 50, 1, 2, stop.get_token(), [&](int, const MadePuzzle&) {
        if (++handed == 2) stop.request_stop();
      });
  EXPECT_EQ(handed, 2);
  EXPECT_EQ(stopped.Made, 2);
  EXPECT_TRUE(stopped.Stopped);
  EXPECT_FALSE(stopped.GaveUp);

  order.Level = Level::Fiendish;
  order.Clues = 75;
  order.MostAttempts = 5;
  const BatchOutcome impossible =
      MakeBatch(order, 3, 1, 2, {}, [&](int, const MadePuzzle&) { ADD_FAILURE(); });
  EXPECT_EQ(impossible.Made, 0);
  EXPECT_TRUE(impossible.GaveUp);
  EXPECT_FALSE(impossible.Stopped);
}

TEST(SupplyBatchTest, APuzzleIsWrittenRowByRowWithItsLevelAndScore) {
  MadePuzzle puzzle;
  // Puzzle line cells go column by column: the first nine are the first column.
  puzzle.Line = std::string("A23456789") + std::string(72, '1');
  puzzle.Line[9] = 'B';
  puzzle.Grade.Level = Level::Moderate;
  puzzle.Grade.Score = 123;
  const std::string text = MadePuzzleText(puzzle);
  EXPECT_EQ(text, "12" + std::string(79, '.') + "\tModerate\t123");
}

}  // namespace
}  // namespace gridon
