// Made puzzles: one solution, the asked givens, the asked level or hardest technique, the same
// puzzle from the same seed, and a maker that stops when asked.
#include <gtest/gtest.h>

#include <chrono>
#include <stop_token>
#include <string>
#include <thread>

#include "library/PuzzleLine.h"
#include "library/SolutionCount.h"
#include "solver/Grading.h"
#include "supply/PuzzleMaker.h"

namespace gridon {
namespace {

PuzzleOrder LevelOrder(Level level, int clues, int attempts = PuzzleOrder{}.MostAttempts) {
  PuzzleOrder order;
  order.Level = level;
  order.Clues = clues;
  order.MostAttempts = attempts;
  return order;
}

// What every made puzzle must be, whatever was ordered: a sound line whose givens have exactly
// the one solution it carries, graded as it says.
void ExpectSoundPuzzle(const MadePuzzle& puzzle, const std::string& what) {
  ASSERT_EQ(puzzle.Line.size(), 81u) << what;
  std::string solved;
  EXPECT_EQ(CountSolutions(puzzle.Line, 2, solved), 1) << what << ": " << puzzle.Line;
  for (std::size_t t = 0; t < 81; ++t) {
    EXPECT_EQ(CellDigit(solved[t]), CellDigit(puzzle.Line[t])) << what << ", cell " << t;
  }
  const Grade grade = GradePuzzleLine(puzzle.Line);
  EXPECT_EQ(grade.Level, puzzle.Grade.Level) << what;
  EXPECT_EQ(grade.Score, puzzle.Grade.Score) << what;
  EXPECT_EQ(grade.Hardest, puzzle.Grade.Hardest) << what;
}

TEST(PuzzleMakerTest, EveryLevelAtTheEndsAndMiddleOfTheDifficultyMenu) {
  for (const Level level :
       {Level::Easy, Level::Moderate, Level::Hard, Level::Fiendish, Level::Trial}) {
    for (const int clues : {25, 30, 36}) {
      for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        const std::string what = std::string(LevelName(level)) + " with " + std::to_string(clues) +
                                 ", seed " + std::to_string(seed);
        const auto puzzle = MakePuzzle(LevelOrder(level, clues), seed);
        ASSERT_TRUE(puzzle.has_value()) << what;
        ExpectSoundPuzzle(*puzzle, what);
        EXPECT_EQ(ClueCount(puzzle->Line), clues) << what;
        EXPECT_EQ(puzzle->Grade.Level, level) << what;
      }
    }
  }
}

TEST(PuzzleMakerTest, GivensFarFromTheMenuForTheCommandLine) {
  const auto many = MakePuzzle(LevelOrder(Level::Easy, 80), 5);
  ASSERT_TRUE(many.has_value());
  EXPECT_EQ(ClueCount(many->Line), 80);
  ExpectSoundPuzzle(*many, "80 givens");
  const auto few = MakePuzzle(LevelOrder(Level::Hard, 22), 5);
  ASSERT_TRUE(few.has_value());
  EXPECT_EQ(ClueCount(few->Line), 22);
  ExpectSoundPuzzle(*few, "22 givens");
}

TEST(PuzzleMakerTest, PracticePuzzlesHaveTheAskedTechniqueAsTheirHardestStep) {
  for (const Technique technique :
       {Technique::HiddenSingle, Technique::NakedSingle, Technique::PointingCandidates,
        Technique::NakedPair, Technique::XWing, Technique::Skyscraper, Technique::XYWing,
        Technique::UniqueRectangle, Technique::XYChain, Technique::AlternatingChain}) {
    const std::string what(TechniqueName(technique));
    PuzzleOrder order;
    order.Hardest = technique;
    order.Clues = 0;
    const auto puzzle = MakePuzzle(order, 11);
    ASSERT_TRUE(puzzle.has_value()) << what;
    ExpectSoundPuzzle(*puzzle, what);
    EXPECT_EQ(puzzle->Grade.Hardest, technique) << what;
  }
}

TEST(PuzzleMakerTest, TheSameSeedMakesTheSamePuzzleAndAnotherSeedAnother) {
  const PuzzleOrder order = LevelOrder(Level::Fiendish, 28);
  const auto first = MakePuzzle(order, 42);
  const auto again = MakePuzzle(order, 42);
  const auto other = MakePuzzle(order, 43);
  ASSERT_TRUE(first && again && other);
  EXPECT_EQ(first->Line, again->Line);
  EXPECT_NE(first->Line, other->Line);
}

// An order no puzzle can meet gives up after its attempts instead of running for ever, and one
// outside the givens a puzzle can have is refused at once.
TEST(PuzzleMakerTest, AnOrderNoPuzzleMeetsEndsEmpty) {
  EXPECT_FALSE(MakePuzzle(LevelOrder(Level::Fiendish, 75, 20), 1));
  EXPECT_FALSE(MakePuzzle(LevelOrder(Level::Easy, 16), 1));
  EXPECT_FALSE(MakePuzzle(LevelOrder(Level::Easy, 81), 1));
}

// Asked to stop from another thread, the maker returns at once, even on an order that would
// otherwise take all its attempts.
TEST(PuzzleMakerTest, AStopFromAnotherThreadEndsTheWorkPromptly) {
  std::stop_source stop;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop.request_stop();
  });
  const auto started = std::chrono::steady_clock::now();
  const auto puzzle = MakePuzzle(LevelOrder(Level::Fiendish, 75, 1000000), 1, stop.get_token());
  const auto took = std::chrono::steady_clock::now() - started;
  stopper.join();
  EXPECT_FALSE(puzzle.has_value());
  EXPECT_LT(took, std::chrono::seconds(5));
}

}  // namespace
}  // namespace gridon
