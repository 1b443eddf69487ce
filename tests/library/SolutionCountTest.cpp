// Tests of the solution counter the library rebuild uses to refuse puzzles that cannot be judged
// fairly.
#include <gtest/gtest.h>

#include <string>

#include "LibraryFixture.h"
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

}  // namespace
}  // namespace gridon
