// Every puzzle of the shipped library walked through the solver, every step checked against the
// line's solution: no step places a wrong digit or takes out a cell's solution digit.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "solver/Grading.h"
#include "solver/SolvingPath.h"
#include "solver/StepWording.h"

namespace gridon {
namespace {

constexpr std::size_t kLineBytes = 83;

std::string ShippedBytes() {
  std::ifstream in(std::filesystem::path(GRIDON_SOURCE_DIR) / "data" / "Puzzles.all",
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ShippedLibrarySoundnessTest, NoStepContradictsAPuzzlesSolution) {
  const std::string bytes = ShippedBytes();
  ASSERT_EQ(bytes.size(), kLibrarySize * kLineBytes);
  std::array<int, kTechniqueCount> used{};
  int faults = 0;
  for (int n = 1; n <= kLibrarySize; ++n) {
    const std::string_view line(bytes.data() + static_cast<std::size_t>(n - 1) * kLineBytes, 81);
    const DigitGrid solution = SolutionOfLine(line);
    const auto answer = [&](int t) {
      return solution[static_cast<std::size_t>(CellColumn(t))]
                     [static_cast<std::size_t>(CellRow(t))];
    };
    const StepWatcher check = [&](const SolverGrid& grid, const Step& step) {
      ++used[static_cast<std::size_t>(step.Kind)];
      ASSERT_TRUE(step.MakesProgress()) << "line " << n;
      for (const Candidate& p : step.Placements) {
        if (p.Digit != answer(p.Cell) && ++faults <= 5) {
          ADD_FAILURE() << "line " << n << ": " << DescribeStep(step) << " places a wrong digit";
        }
      }
      for (const Candidate& e : step.Eliminations) {
        const bool present = grid.Has(e.Cell, e.Digit);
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
  for (int k = 0; k < kTechniqueCount; ++k) {
    std::cout << TechniqueName(static_cast<Technique>(k)) << ": "
              << used[static_cast<std::size_t>(k)] << " steps\n";
  }
}

}  // namespace
}  // namespace gridon
