// Tests of the generator's draws against values worked out by hand from scripted draws: the
// set-up's run, the first given with its spent pairs, and each added given, column then row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "generator/GeneratorDraws.h"

namespace gridon {
namespace {

// Hands out the draws of a script, in order; one draw past its end is an error.
class ScriptedSource {
 public:
  explicit ScriptedSource(std::vector<float> draws) : draws_(std::move(draws)) {}

  float Draw() {
    if (taken_ == draws_.size()) throw std::out_of_range("more draws than the script holds");
    return draws_[taken_++];
  }
  float Restart(std::int32_t seed) {
    Seeds.push_back(seed);
    return 0;
  }
  std::size_t Taken() const { return taken_; }

  std::vector<std::int32_t> Seeds;

 private:
  std::vector<float> draws_;
  std::size_t taken_ = 0;
};

// Draws that the scaling maps to a known whole number: 81 r or 9 r truncated.
constexpr float kZero = 0.0F;             // 81 r = 0,      9 r = 0
constexpr float kEighth = 0.125F;         // 81 r = 10.125, 9 r = 1.125
constexpr float kQuarter = 0.25F;         // 81 r = 20.25,  9 r = 2.25
constexpr float kHalf = 0.5F;             // 81 r = 40.5,   9 r = 4.5
constexpr float kThreeQuarters = 0.75F;   // 81 r = 60.75,  9 r = 6.75
constexpr float kOneIn128 = 0.0078125F;   // 81 r = 0.63
constexpr float kOneIn64 = 0.015625F;     // 81 r = 1.27
constexpr float k251In256 = 0.98046875F;  // 81 r = 79.42
constexpr float k253In256 = 0.98828125F;  // 81 r = 80.05
constexpr float k127In128 = 0.9921875F;   // 81 r = 80.37,  9 r = 8.93

struct FirstGivenCase {
  const char* name;
  std::vector<float> draws;
  int cell;
  int digit;
};

// A pair that names cell 0 or 80 is spent whole, its digit draw too, and the next pair decides.
TEST(GeneratorDrawsTest, FirstGivenSpendsBothDrawsOfEveryPairOnCell0Or80) {
  const FirstGivenCase cases[] = {
      {"cell 1 at once", {kOneIn64, k127In128}, 1, 9},
      {"cell 0, then 40", {kZero, kHalf, kHalf, kQuarter}, 40, 3},
      {"cell 80, then 20", {k127In128, kZero, kQuarter, kThreeQuarters}, 20, 7},
      {"cell 0, cell 80, then 79",
       {kOneIn128, k127In128, k253In256, kHalf, k251In256, kZero},
       79,
       1},
  };
  for (const FirstGivenCase& c : cases) {
    ScriptedSource source(c.draws);
    const FirstGiven first = DrawFirstGiven(source);
    EXPECT_EQ(first.Cell, c.cell) << c.name;
    EXPECT_EQ(first.Digit, c.digit) << c.name;
    EXPECT_EQ(source.Taken(), c.draws.size()) << c.name;
  }
}

struct AddedGivenCase {
  const char* name;
  std::set<int> differing;  // cell numbers where the new solution differs from the saved one
  std::vector<float> draws;
  int cell;
};

// The pair is column then row, cell 9 * column + row; (0, 0) and (8, 8) are refused even where
// the solutions differ, and so is a cell they share.
TEST(GeneratorDrawsTest, AddedGivenTakesColumnThenRowUntilTheCellQualifies) {
  const AddedGivenCase cases[] = {
      // Row first would name cell 55, which does not differ, and draw on past the script.
      {"column 1, row 6 at once", {15}, {kEighth, kThreeQuarters}, 15},
      {"(0, 0) though it differs, then (1, 6)",
       {0, 15, 80},
       {kZero, kZero, kEighth, kThreeQuarters},
       15},
      {"(8, 8) though it differs, then (1, 6)",
       {0, 15, 80},
       {k127In128, k127In128, kEighth, kThreeQuarters},
       15},
      {"(6, 1), which the solutions share, then (1, 6)",
       {15},
       {kThreeQuarters, kEighth, kEighth, kThreeQuarters},
       15},
      {"(0, 0), (8, 8), then (4, 2)",
       {0, 38, 80},
       {kOneIn128, kZero, k127In128, k127In128, kHalf, kQuarter},
       38},
  };
  for (const AddedGivenCase& c : cases) {
    ScriptedSource source(c.draws);
    int added = -1;
    EXPECT_NO_THROW(added = DrawAddedGiven(source, [&](int t) { return c.differing.count(t) > 0; }))
        << c.name;
    EXPECT_EQ(added, c.cell) << c.name;
    EXPECT_EQ(source.Taken(), c.draws.size()) << c.name;
  }
}

// A draw whose 81 r truncates to `value`, well inside its step.
float DrawFor(int value) { return static_cast<float>((value + 0.5) / 81.0); }

// The set-up restarts on -N and draws until 80 of the 81 values have come up, repeats included,
// whether or not the one left out is the last.
TEST(GeneratorDrawsTest, StartRestartsOnMinusNAndDrawsUntil80DifferentValuesCameUp) {
  struct Case {
    const char* name;
    std::int32_t n;
    std::vector<int> values;  // 81 r truncated, 0 to 80, in draw order
    std::size_t taken;
  };
  std::vector<int> withoutLast;
  for (int v = 0; v < 80; ++v) withoutLast.push_back(v);
  withoutLast.insert(withoutLast.begin() + 40, {5, 5, 39});  // repeats count for nothing
  std::vector<int> withoutFirst = {80};
  for (int v = 1; v < 80; ++v) withoutFirst.push_back(v);
  const Case cases[] = {
      {"all but 80, three repeats", 7, withoutLast, 83},
      {"all but 0, the largest first", 2147483647, withoutFirst, 80},
  };
  for (const Case& c : cases) {
    std::vector<float> draws;
    for (const int v : c.values) draws.push_back(DrawFor(v));
    draws.push_back(DrawFor(0));  // one more, never taken
    ScriptedSource source(draws);
    StartPuzzleDraws(source, c.n);
    EXPECT_EQ(source.Seeds, std::vector<std::int32_t>{-c.n}) << c.name;
    EXPECT_EQ(source.Taken(), c.taken) << c.name;
  }
}

}  // namespace
}  // namespace gridon
