// Tests of the random source: the pinned sequence after a restart, range, and clock seeding.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/RandomSource.h"

namespace gridon {
namespace {

std::vector<float> FirstDraws(RandomSource& source, int count) {
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) draws.push_back(source.Draw());
  return draws;
}

// The library file on disk depends on these exact values: a change here makes every
// scrambled library unreadable.
TEST(RandomSourceTest, FirstDrawsAfterARestartArePinned) {
  RandomSource source;
  source.Restart(-1);
  const std::vector<std::uint32_t> expected = {11830564u, 5338776u, 479374u,
                                                13932800u, 937566u,  7912825u};
  std::vector<std::uint32_t> actual;
  for (float r : FirstDraws(source, 6)) actual.push_back(static_cast<std::uint32_t>(r * 0x1p24f));
  EXPECT_EQ(actual, expected);
}

TEST(RandomSourceTest, SameSeedSameSequenceWhateverCameBefore) {
  RandomSource a;
  RandomSource b;
  for (int i = 0; i < 1000; ++i) b.Draw();
  b.SeedFromClock(1234.5f);
  EXPECT_EQ(a.Restart(-7), b.Restart(-7));
  EXPECT_EQ(FirstDraws(a, 100), FirstDraws(b, 100));
  a.Restart(-8);
  b.Restart(-7);
  EXPECT_NE(FirstDraws(a, 10), FirstDraws(b, 10));
}

TEST(RandomSourceTest, DrawsStayBelowOne) {
  RandomSource source;
  source.Restart(-32768);
  for (int i = 0; i < 200000; ++i) {
    const float r = source.Draw();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    ASSERT_LT(static_cast<int>(9.0 * r), 9);
  }
}

TEST(RandomSourceTest, ClockSeedingsDifferEvenInOneTick) {
  RandomSource source;
  source.SeedFromClock(3600.0f);
  const auto first = FirstDraws(source, 5);
  source.SeedFromClock(3600.0f);
  EXPECT_NE(FirstDraws(source, 5), first);
}

}  // namespace
}  // namespace gridon
