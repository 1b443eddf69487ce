// A puzzle's solving path in words.
#include "solver/Explain.h"

#include "solver/SolvingPath.h"
#include "solver/StepWording.h"

namespace gridon {

std::vector<std::string> ExplainPuzzle(const DigitGrid& given, const DigitGrid& solution) {
  std::vector<std::string> sentences;
  const StepWatcher watcher = [&](const SolverGrid&, const Step& step) {
    sentences.push_back(DescribeStep(step));
  };
  // The watcher runs before each step is applied, and because it is non-null WalkSolvingPath stops
  // placing singles in bulk, so every single gets its own sentence.
  WalkSolvingPath(GridFromDigits(given), solution, &watcher);
  return sentences;
}

}  // namespace gridon
