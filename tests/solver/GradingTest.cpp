// Grading: levels of known puzzles, the same grade with or without the solution, the library
// graded index for index, and what cannot be graded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ShippedPuzzles.h"
#include "solver/Explain.h"
#include "solver/Grading.h"
#include "solver/SolverGrid.h"
#include "solver/SolvingPath.h"

namespace gridon {
namespace {

using testing::ShippedLine;

struct GradeCase {
  int Line;
  Level Expected;
  Technique Hardest;
};

TEST(GradingTest, LibraryPuzzlesGetTheLevelOfTheirHardestTechnique) {
  // Line 1 falls to singles; line 2 needs an XY-Wing; line 991 an alternating inference chain;
  // line 4474 trial.
  const GradeCase cases[] = {
      {1, Level::Easy, Technique::FullHouse},
      {2, Level::Hard, Technique::XYWing},
      {991, Level::Fiendish, Technique::AlternatingChain},
      {4474, Level::Trial, Technique::Trial},
  };
  for (const GradeCase& c : cases) {
    const Grade grade = GradePuzzleLine(ShippedLine(c.Line));
    EXPECT_EQ(grade.Level, c.Expected) << "line " << c.Line;
    EXPECT_GE(grade.Hardest, c.Hardest) << "line " << c.Line;
    EXPECT_EQ(LevelOf(grade.Hardest), c.Expected) << "line " << c.Line;
    EXPECT_EQ(grade.SolvedWithoutTrial, c.Expected != Level::Trial) << "line " << c.Line;
    EXPECT_GT(grade.Score, 0);
  }
}

TEST(GradingTest, TheGivensAloneGradeAsTheLineDoes) {
  for (const int n : {2, 108, 991}) {
    const std::string line = ShippedLine(n);
    const Grade fromLine = GradePuzzleLine(line);
    const Grade fromGivens = GradePuzzle(GivensOfLine(line));
    EXPECT_EQ(fromGivens.Level, fromLine.Level) << n;
    EXPECT_EQ(fromGivens.Score, fromLine.Score) << n;
    EXPECT_EQ(fromGivens.Hardest, fromLine.Hardest) << n;
  }
}

TEST(GradingTest, AHarderPathScoresHigher) {
  EXPECT_LT(GradePuzzleLine(ShippedLine(1)).Score, GradePuzzleLine(ShippedLine(991)).Score);
}

TEST(GradingTest, WhatIsNoPuzzleIsUngraded) {
  EXPECT_EQ(GradePuzzleLine("").Level, Level::Ungraded);
  EXPECT_EQ(GradePuzzleLine(std::string(81, '.')).Level, Level::Ungraded);
  // Givens with many solutions: an empty board, and a single given.
  DigitGrid given{};
  EXPECT_EQ(GradePuzzle(given).Level, Level::Ungraded);
  given[4][4] = 5;
  EXPECT_EQ(GradePuzzle(given).Level, Level::Ungraded);
  // Givens that clash have no solution.
  given[4][5] = 5;
  EXPECT_EQ(GradePuzzle(given).Level, Level::Ungraded);
}

TEST(GradingTest, TheLibraryIsGradedIndexForIndex) {
  PuzzleLines lines(4);
  lines[1] = ShippedLine(1);
  lines[2] = ShippedLine(2);
  lines[3] = ShippedLine(4474);
  const std::vector<Level> levels = GradeLibrary(lines);
  ASSERT_EQ(levels.size(), 4u);
  EXPECT_EQ(levels[0], Level::Ungraded);
  EXPECT_EQ(levels[1], Level::Easy);
  EXPECT_EQ(levels[2], Level::Hard);
  EXPECT_EQ(levels[3], Level::Trial);
}

TEST(GradingTest, LevelsHavePlainNames) {
  EXPECT_EQ(LevelName(Level::Easy), "Easy");
  EXPECT_EQ(LevelName(Level::Moderate), "Moderate");
  EXPECT_EQ(LevelName(Level::Hard), "Hard");
  EXPECT_EQ(LevelName(Level::Fiendish), "Fiendish");
  EXPECT_EQ(LevelName(Level::Trial), "Trial");
}

TEST(GradingTest, TheExplanationIsOneSentenceAStepToTheEnd) {
  const std::string line = ShippedLine(2);
  const std::vector<std::string> sentences =
      ExplainPuzzle(GivensOfLine(line), SolutionOfLine(line));
  int open = 0;
  for (const char c : line) open += c >= '1' && c <= '9' ? 1 : 0;
  // Every open cell is filled by one step; the XY-Wing takes out a candidate on the way.
  EXPECT_EQ(static_cast<int>(sentences.size()), open + 1);
  int wings = 0;
  for (const std::string& s : sentences) {
    EXPECT_EQ(s.back(), '.') << s;
    wings += s.find("whichever") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(wings, 1);
}

// The grade's score is the sum of the weights of the steps the explained path takes, over
// every kind of puzzle: the fast path through the singles takes the very singles the ladder
// would.
TEST(GradingTest, TheScoreIsThatOfTheExplainedPath) {
  for (int n = 1; n <= 10000; n += 97) {
    for (const int line : {n, 991, 4474}) {
      const std::string text = ShippedLine(line);
      int pathScore = 0;
      Technique pathHardest = Technique::FullHouse;
      const StepWatcher watcher = [&](const SolverGrid&, const Step& step) {
        pathScore += WeightOf(step.Kind);
        pathHardest = std::max(pathHardest, step.Kind);
      };
      WalkSolvingPath(GridFromDigits(GivensOfLine(text)), SolutionOfLine(text), &watcher);
      const Grade grade = GradePuzzleLine(text);
      EXPECT_EQ(grade.Score, pathScore) << "line " << line;
      EXPECT_EQ(grade.Hardest, pathHardest) << "line " << line;
    }
  }
}

}  // namespace
}  // namespace gridon
