// Tests of the solution counter the library rebuild uses to refuse puzzles that cannot be judged
// fairly.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LibraryFixture.h"
#include "generator/SudokuChecks.h"
#include "library/PuzzleLine.h"
#include "library/SolutionCount.h"

namespace gridon {
namespace {

TEST(SolutionCountTest, CountsUpToTheLimit) {
  const std::string unique = testing::FixtureLine(7, 24);
  std::string none = unique;
  // Two givens of one digit in column 1: nothing can solve them.
  none[0] = 'A';
  none[1] = 'A';
  std::string noGivens(81, '1');
  struct Case {
    const char* Name;
    std::string Line;
    int Limit;
    int Expected;
  };
  const Case cases[] = {
      {"a unique puzzle", unique, 2, 1},
      {"the same with more givens", testing::FixtureLine(7, 36), 2, 1},
      {"givens that clash", none, 2, 0},
      {"too few givens, stopped at two", testing::FixtureLine(7, 21), 2, 2},
      {"no givens at all, stopped at five", noGivens, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(CountSolutions(c.Line, c.Limit), c.Expected);
  }
}

// Exact counts well past two, against the plain counter of the generator tests: shipped puzzles
// with one given after another hidden, until they have many solutions.
TEST(SolutionCountTest, AgreesWithAPlainCounterAsGivensAreHidden) {
  const std::string bytes =
      testing::ReadBytes(std::filesystem::path(GRIDON_SOURCE_DIR) / "data" / "Puzzles.all");
  constexpr std::size_t kLineBytes = 83;
  constexpr int kLimit = 40;
  for (const std::size_t n : {1u, 1234u, 5000u, 8765u, 10000u}) {
    ASSERT_GE(bytes.size(), n * kLineBytes);
    std::string line = bytes.substr((n - 1) * kLineBytes, kPuzzleLineLength);
    for (int hidden = 0, t = 0; t < kPuzzleLineLength; ++t) {
      DigitGrid givens{};
      for (int c = 0; c < kPuzzleLineLength; ++c) {
        const char character = line[static_cast<std::size_t>(c)];
        givens[c / 9][c % 9] = IsGivenCharacter(character) ? CellDigit(character) : 0;
      }
      const int expected = testing::CountSolutions(givens, kLimit);
      ASSERT_EQ(CountSolutions(line, kLimit), expected)
          << "puzzle " << n << " with " << hidden << " givens hidden";
      if (expected == kLimit) break;
      char& character = line[static_cast<std::size_t>(t)];
      if (IsGivenCharacter(character)) {
        character = CellCharacter(CellDigit(character), false);
        ++hidden;
      }
    }
  }
}

// Every shipped puzzle has one solution, and it is the one its line carries.
TEST(SolutionCountTest, SolvesEveryShippedPuzzleToItsOwnLine) {
  const std::string bytes =
      testing::ReadBytes(std::filesystem::path(GRIDON_SOURCE_DIR) / "data" / "Puzzles.all");
  constexpr std::size_t kLineBytes = 83;
  ASSERT_EQ(bytes.size(), 10000 * kLineBytes);
  for (std::size_t at = 0; at < bytes.size(); at += kLineBytes) {
    const std::string line = bytes.substr(at, kPuzzleLineLength);
    std::string givensOnly = line;
    for (char& character : givensOnly) character = IsGivenCharacter(character) ? character : '.';
    std::string solved;
    ASSERT_EQ(CountSolutions(givensOnly, 2, solved), 1) << "line " << at / kLineBytes + 1;
    ASSERT_EQ(solved, line) << "line " << at / kLineBytes + 1;
  }
}

// A puzzle written row by row, as players paste it ("1".."9" given, "." empty), as a puzzle
// line, which runs column by column with letters for the givens.
std::string LineFromRows(std::string_view rows) {
  std::string line(81, '.');
  for (std::size_t k = 0; k < 81; ++k) {
    const char c = rows[k];
    if (c >= '1' && c <= '9') line[(k % 9) * 9 + k / 9] = CellCharacter(c - '0', true);
  }
  return line;
}

// Texts that drive a search without judgement into millions of guesses: each is settled after
// a few hundred at most, with the right count.
TEST(SolutionCountTest, SettlesHardTextsWithFewGuesses) {
  struct Case {
    const char* Name;
    const char* Rows;
    int Expected;
  };
  const Case cases[] = {
      {"no solution, found only deep down",
       ".....5.8....6.1.43............5........1.6...........553.....61........4.........", 0},
      {"17 clues against plain backtracking",
       "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9", 1},
      {"AI Escargot",
       "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..", 1},
      {"Easter Monster",
       "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1", 1},
      {"many solutions, the first found late by plain backtracking",
       ".....6....59.....82....8....45........3........6..3.54...325..6..................", 2},
  };
  constexpr std::int64_t kFewGuesses = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const SolutionSearch search = CountSolutionsWithGuesses(LineFromRows(c.Rows));
    EXPECT_EQ(search.Solutions, c.Expected);
    EXPECT_LE(search.Guesses, kFewGuesses);
  }
}

// The solved line keeps the givens and fills every other cell with a solution: for a unique
// puzzle the line's own digits, for one with many a full valid grid that holds its givens.
TEST(SolutionCountTest, GivesTheSolutionItFinds) {
  const std::string unique = testing::FixtureLine(7, 24);
  struct Case {
    const char* Name;
    std::string Line;
    int Expected;
  };
  const Case cases[] = {
      {"a unique puzzle", unique, 1},
      {"the same with only 21 givens", testing::FixtureLine(7, 21), 2},
      {"no givens", std::string(81, '.'), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The hidden digits are not the counter's to read.
    std::string givensOnly = c.Line;
    for (char& character : givensOnly) character = IsGivenCharacter(character) ? character : '.';
    std::string solved;
    ASSERT_EQ(CountSolutions(givensOnly, 2, solved), c.Expected);
    ASSERT_EQ(solved.size(), 81u);
    DigitGrid grid{};
    for (std::size_t t = 0; t < 81; ++t) {
      grid[t / 9][t % 9] = CellDigit(solved[t]);
      const char expected = IsGivenCharacter(givensOnly[t])
                                ? givensOnly[t]
                                : CellCharacter(grid[t / 9][t % 9], false);
      EXPECT_EQ(solved[t], expected) << t;
    }
    EXPECT_TRUE(testing::IsFullValidGrid(grid));
    EXPECT_TRUE(c.Expected > 1 || solved == c.Line);
  }
  std::string clash = unique;
  clash[0] = 'A';
  clash[1] = 'A';
  std::string untouched = "as it was";
  EXPECT_EQ(CountSolutions(clash, 2, untouched), 0);
  EXPECT_EQ(untouched, "as it was");
}

}  // namespace
}  // namespace gridon
