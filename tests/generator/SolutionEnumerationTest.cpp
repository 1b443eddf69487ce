// Tests of headless generation: the same puzzles as the step search in the window, met through
// the same solutions with the same draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/RandomSource.h"
#include "generator/SolutionEnumeration.h"
#include "generator/StepSearch.h"
#include "support/RecordingWindow.h"

namespace gridon {
namespace {

// Puzzle numbers spread over the whole set: both ends, the step search's known awkward cases
// (first pair on cell 0 or 80, searches with several redraws) and a stride through the rest.
std::vector<int> SpreadNumbers() {
  std::vector<int> numbers = {1, 2, 3, 6, 7, 32, 49, 69, 288, 355, 9999, 10000};
  for (int n = 317; n < 10000; n += 401) numbers.push_back(n);
  return numbers;
}

class HeadlessMatchesStepSearch : public ::testing::TestWithParam<int> {};

TEST_P(HeadlessMatchesStepSearch, SameGivensSolutionSolutionsAndDraws) {
  const int n = GetParam();
  GameState state;
  testing::RecordingWindow window(state);
  RandomSource stepRandom;
  const GenerationCounts steps = GeneratePuzzle(state, window, window, stepRandom, n);
  ASSERT_TRUE(steps.Finished);

  // A different history of the random source must not matter.
  RandomSource headlessRandom;
  headlessRandom.SeedFromClock(4711.0f);
  const GeneratedPuzzle puzzle = GeneratePuzzle(n, headlessRandom);

  EXPECT_EQ(puzzle.Given, state.Given);
  EXPECT_EQ(puzzle.Solution, state.Entry);
  EXPECT_EQ(puzzle.SolutionsMet, steps.SolutionsMet);
  EXPECT_EQ(headlessRandom.Draw(), stepRandom.Draw()) << "a different number of draws was taken";
  EXPECT_LT(puzzle.Nodes, steps.Steps / 20) << "the walk skips the subtrees without solutions";
}

INSTANTIATE_TEST_SUITE_P(Puzzles, HeadlessMatchesStepSearch, ::testing::ValuesIn(SpreadNumbers()),
                         [](const auto& info) {
                           std::string name = "N";
                           name += std::to_string(info.param);
                           return name;
                         });

TEST(SolutionEnumerationTest, DependsOnTheNumberAlone) {
  RandomSource random;
  for (int i = 0; i < 100; ++i) random.Draw();
  const GeneratedPuzzle drawn = GeneratePuzzle(21, random);
  const GeneratedPuzzle fresh = GeneratePuzzle(21);
  EXPECT_EQ(drawn.Given, fresh.Given);
  EXPECT_EQ(drawn.Solution, fresh.Solution);
}

}  // namespace
}  // namespace gridon
