// Every puzzle of the shipped library walked through the solver, every step checked against the
// line's solution: no step places a wrong digit or takes out a cell's solution digit.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>

#include "ShippedPuzzles.h"
#include "solver/Grading.h"
#include "solver/SolvingPath.h"
#include "solver/StepWording.h"

namespace gridon {
namespace {

// Walks every shipped puzzle through the solver, with a watcher that checks each step against the
// puzzle's solution and tallies how often each technique is used. Faults are counted in full, but
// only the first five get a failure message. Each walk's grade must match `GradePuzzleLine` and
// must not be ungraded. At the end the test prints the step count for each technique.
TEST(ShippedLibrarySoundnessTest, NoStepContradictsAPuzzlesSolution) {
  const std::vector<std::string>& lines = testing::ShippedLines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLibrarySize));
  std::array<int, kTechniqueCount> used{};
  int faults = 0;
  for (int n = 1; n <= kLibrarySize; ++n) {
    // Puzzles are numbered from 1 but the lines are stored from 0, so puzzle n is `lines[n - 1]`.
    const std::string_view line = lines[static_cast<std::size_t>(n - 1)];
    const DigitGrid solution = SolutionOfLine(line);
    const auto answer = [&](int t) {
      return solution[static_cast<std::size_t>(CellColumn(t))]
                     [static_cast<std::size_t>(CellRow(t))];
    };
    const StepWatcher check = [&](const SolverGrid& grid, const Step& step) {
      ++used[static_cast<std::size_t>(step.Kind)];
      // A fatal assertion inside the watcher ends only this call of the lambda, not the test, so
      // the walk goes on.
      ASSERT_TRUE(step.MakesProgress()) << "line " << n;
      for (const Candidate& p : step.Placements) {
        // `++faults` runs only on a wrong digit; past five it still counts, so the final check
        // sees the total.
        if (p.Digit != answer(p.Cell) && ++faults <= 5) {
          ADD_FAILURE() << "line " << n << ": " << DescribeStep(step) << " places a wrong digit";
        }
      }
      for (const Candidate& e : step.Eliminations) {
        const bool present = grid.Has(e.Cell, e.Digit);
        // An elimination is a fault if it removes the solution digit or a candidate the received
        // grid no longer holds.
        if ((e.Digit == answer(e.Cell) || !present) && ++faults <= 5) {
          ADD_FAILURE() << "line " << n << ": " << DescribeStep(step) << " takes out " << e.Digit
                        << " from " << CellName(e.Cell)
                        << (present ? ", its solution" : ", which it does not hold");
        }
      }
    };
    const Grade walked = WalkSolvingPath(GridFromDigits(GivensOfLine(line)), solution, &check);
    const Grade graded = GradePuzzleLine(line);
    EXPECT_EQ(walked.Level, graded.Level) << "line " << n;
    EXPECT_NE(graded.Level, Level::Ungraded) << "line " << n;
  }
  EXPECT_EQ(faults, 0);
  // Techniques with zero uses are printed as well.
  for (int k = 0; k < kTechniqueCount; ++k) {
    std::cout << TechniqueName(static_cast<Technique>(k)) << ": "
              << used[static_cast<std::size_t>(k)] << " steps\n";
  }
}

}  // namespace
}  // namespace gridon
