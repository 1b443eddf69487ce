// Tests of the table of puzzle lines: lines replaced by longer, shorter and empty ones read back
// as set, and leave the others alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PuzzleLines.h"

namespace gridon {
namespace {

TEST(PuzzleLinesTest, EachLineReadsBackAsLastSetWhateverItsLength) {
  std::vector<std::string> expected = {"", "one", "two", "three", ""};
  PuzzleLines lines = expected;
  ASSERT_EQ(lines.size(), expected.size());
  EXPECT_TRUE(lines == expected);
  struct Change {
    std::size_t n;
    std::string line;
  };
  const Change changes[] = {
      {2, "a longer line than before"}, {1, "on"}, {4, "was empty"}, {3, ""}, {2, "tw"},
      {0, std::string(81, 'A')},
  };
  for (const Change& change : changes) {
    lines[change.n] = change.line;
    expected[change.n] = change.line;
    ASSERT_TRUE(lines == expected) << "after line " << change.n << " = " << change.line;
  }
  const PuzzleLines copy = lines;
  EXPECT_EQ(copy, lines);
  EXPECT_EQ(copy[2], "tw");
  EXPECT_TRUE(lines[3].empty());
  EXPECT_FALSE(PuzzleLines(5) == lines);
}

}  // namespace
}  // namespace gridon
