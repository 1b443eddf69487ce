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

}  // namespace
}  // namespace gridon
