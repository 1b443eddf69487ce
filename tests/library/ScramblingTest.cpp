// Tests of the scrambling transform: its draws, its byte ranges and undoing it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "library/Scrambling.h"

namespace gridon {
namespace {

using testing::FixtureLibrary;
using testing::FixtureLine;

static_assert(kScramblingSeed < 0 && kScramblingSeed >= -32768,
              "the scrambling seed is a negative 16-bit number");

std::vector<std::string> Scrambled(std::vector<std::string> lines) {
  RandomSource random;
  RestartScrambling(random);
  for (auto& line : lines) ScrambleLine(random, line);
  return lines;
}

TEST(ScramblingTest, MasksFollowTheTwoDrawsOfEachByte) {
  RandomSource scrambler;
  RandomSource reference;
  RestartScrambling(scrambler);
  reference.Restart(kScramblingSeed);
  // Many pairs, so that every mask comes up many times.
  for (int i = 0; i < 200000; ++i) {
    const float r1 = reference.Draw();
    const float r2 = reference.Draw();
    const int expected = (128 * static_cast<int>(2 * r1)) ^ static_cast<int>(32 * r2);
    ASSERT_EQ(NextScramblingMask(scrambler), expected) << i;
  }
}

// Every "Puzzles.dat" ever written depends on these bytes: a change here makes them unreadable.
TEST(ScramblingTest, FirstMasksArePinned) {
  RandomSource random;
  RestartScrambling(random);
  std::vector<int> masks;
  for (int i = 0; i < 8; ++i) masks.push_back(NextScramblingMask(random));
  EXPECT_EQ(masks, (std::vector<int>{0, 13, 135, 1, 143, 4, 6, 29}));
}

TEST(ScramblingTest, UnscramblingAfterARestartGivesTheLinesBack) {
  const std::vector<std::string> lines = {FixtureLine(1, 25), FixtureLine(2, 36),
                                          FixtureLine(3, 30)};
  const auto scrambled = Scrambled(lines);
  EXPECT_NE(scrambled, lines);
  EXPECT_EQ(Scrambled(scrambled), lines);
}

TEST(ScramblingTest, LineTwoReadsBackOnlyAfterLineOne) {
  const std::vector<std::string> lines = {FixtureLine(1, 25), FixtureLine(2, 36)};
  const auto scrambled = Scrambled(lines);
  // Line 2 alone right after the restart takes line 1's draws and comes out wrong.
  EXPECT_NE(Scrambled({scrambled[1]})[0], lines[1]);
  EXPECT_EQ(Scrambled(scrambled)[1], lines[1]);
}

TEST(ScramblingTest, OnlyTheFirst81CharactersAreScrambledWith162Draws) {
  RandomSource random;
  RestartScrambling(random);
  std::string line = FixtureLine(9, 30) + "tail";
  ScrambleLine(random, line);
  EXPECT_EQ(line.substr(81), "tail");
  const float next = random.Draw();
  RandomSource reference;
  reference.Restart(kScramblingSeed);
  for (int i = 0; i < 162; ++i) reference.Draw();
  EXPECT_EQ(next, reference.Draw());
}

TEST(ScramblingTest, ScrambledBytesStayInTheirRangesAndNeverEndALine) {
  const auto puzzles = FixtureLibrary();
  const std::vector<std::string> lines(puzzles.begin() + 1, puzzles.end());
  const auto scrambled = Scrambled(lines);
  std::set<int> masks;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    for (std::size_t k = 0; k < 81; ++k) {
      const auto plain = static_cast<unsigned char>(lines[n][k]);
      const auto byte = static_cast<unsigned char>(scrambled[n][k]);
      const unsigned low = byte & 0x7F;
      if (plain <= '9') {
        ASSERT_TRUE(low >= 0x20 && low <= 0x3F) << n << ' ' << k;
      } else {
        ASSERT_TRUE(low >= 0x40 && low <= 0x5F) << n << ' ' << k;
      }
      ASSERT_NE(byte, '\r');
      ASSERT_NE(byte, '\n');
      masks.insert(plain ^ byte);
    }
  }
  EXPECT_EQ(masks.size(), 64u);  // both halves of the byte range, all 32 low masks
}

}  // namespace
}  // namespace gridon
