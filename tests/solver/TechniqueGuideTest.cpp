// The techniques explained: every technique once, in ladder order, and each example position's
// first step is the technique it explains.
#include <gtest/gtest.h>

#include <algorithm>

#include "solver/Ladder.h"
#include "solver/StepWording.h"
#include "solver/TechniqueGuide.h"
#include "solver/Techniques.h"

namespace gridon {
namespace {

TEST(TechniqueGuideTest, EveryTechniqueHasAPageInLadderOrder) {
  const auto pages = TechniquePages();
  ASSERT_EQ(pages.size(), static_cast<std::size_t>(kTechniqueCount));
  for (std::size_t k = 0; k < pages.size(); ++k) {
    // Pages are indexed by the Technique value, and PageOf must return that same element, not a
    // copy.
    EXPECT_EQ(pages[k].Technique, static_cast<Technique>(k));
    EXPECT_EQ(&PageOf(pages[k].Technique), &pages[k]);
    if (k > 0) {
      // Levels never fall along the pages.
      EXPECT_LE(LevelOf(pages[k - 1].Technique), LevelOf(pages[k].Technique));
    }
    // Two or three sentences.
    const auto sentences = std::count(pages[k].Text.begin(), pages[k].Text.end(), '.');
    EXPECT_GE(sentences, 2) << pages[k].Text;
    EXPECT_LE(sentences, 3) << pages[k].Text;
  }
}

TEST(TechniqueGuideTest, EachExamplesFirstStepIsItsTechnique) {
  for (const TechniquePage& page : TechniquePages()) {
    const std::string name(TechniqueName(page.Technique));
    // The board text holds one character per cell.
    ASSERT_EQ(page.Board.size(), 81u) << name;
    const SolverGrid grid = ExampleGrid(page);
    Step step;
    if (page.Technique == Technique::Trial) {
      // The Trial example must defeat every other technique, which means FindEasiestStep finds
      // nothing there while FindTrial still makes progress.
      EXPECT_FALSE(FindEasiestStep(grid, step)) << DescribeStep(step);
      EXPECT_TRUE(FindTrial(grid, step));
      continue;
    }
    ASSERT_TRUE(FindEasiestStep(grid, step)) << name;
    EXPECT_EQ(step.Kind, page.Technique) << name << ": " << DescribeStep(step);
  }
}

TEST(TechniqueGuideTest, TheExamplesMarksAreItsCandidates) {
  const TechniquePage& page = PageOf(Technique::Jellyfish);
  ASSERT_FALSE(page.Struck.empty());
  const DigitGrid digits = ExampleDigits(page);
  const MarkGrid marks = ExampleMarks(page);
  const SolverGrid grid = ExampleGrid(page);
  // "4r6c8": the struck candidate is gone from row 6, column 8, and nowhere else.
  EXPECT_EQ(digits[7][5], 0);
  EXPECT_EQ(marks[7][5] & DigitBit(4), 0);
  const SolverGrid digitsAlone = GridFromDigits(digits);
  int lost = 0;
  for (int t = 0; t < 81; ++t) {
    lost += DigitCount(digitsAlone.Candidates[static_cast<std::size_t>(t)]) -
            DigitCount(grid.Candidates[static_cast<std::size_t>(t)]);
  }
  // The difference between candidates from the digits alone and the example grid totals one over
  // the board, so only the one struck candidate separates them.
  EXPECT_EQ(lost, 1);
}

}  // namespace
}  // namespace gridon
