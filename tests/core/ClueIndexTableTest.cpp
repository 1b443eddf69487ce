// Tests of the clue-count table: counts, order, unfilled slots and capacity past 2000.
#include <gtest/gtest.h>

#include "core/ClueIndexTable.h"

namespace gridon {
namespace {

TEST(ClueIndexTableTest, HoldsEveryPuzzleOfACountInOrder) {
  ClueIndexTable index;
  for (int n = 1; n <= 2500; ++n) ASSERT_TRUE(index.Add(31, n));
  EXPECT_EQ(index(31, 0), 2500);
  EXPECT_EQ(index(31, 1), 1);
  EXPECT_EQ(index(31, 2500), 2500);
  EXPECT_EQ(index(31, 2501), 0);
}

TEST(ClueIndexTableTest, OutOfRangeReadsAndWritesAreHarmless) {
  ClueIndexTable index;
  EXPECT_FALSE(index.Add(19, 1));
  EXPECT_FALSE(index.Add(41, 1));
  EXPECT_EQ(index(19, 0), 0);
  EXPECT_EQ(index(41, 1), 0);
  EXPECT_EQ(index(30, -1), 0);
  EXPECT_EQ(index(30, 1), 0);
  index.Add(30, 7);
  index.Clear();
  EXPECT_EQ(index(30, 0), 0);
}

}  // namespace
}  // namespace gridon
