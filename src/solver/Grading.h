// Grading puzzles: the level and score of one puzzle, and the levels of a whole library.
//
// The solver's public side, for the window and the command line:
// - solver/Grading.h: GradePuzzle (givens, or givens and solution -> level, score, hardest
//   technique, solved without trial), GradePuzzleLine (a library line) and GradeLibrary (every
//   line of a loaded library -> its level, cheap enough to run once after start-up);
// - solver/HintStep.h: NextHintStep (the player's board -> a mistake, or the next step in its
//   three stages with its picture); solver/Hint.h: FirstWrongEntry and AllCandidates (Fill
//   Pencil Marks);
// - solver/Explain.h: the whole solving path of a puzzle, one sentence a step;
// - solver/Levels.h: the levels and their names, each technique's level, weight and name;
// - solver/LevelTable.h: counts of puzzles per level and number of givens, as a text table.
// Steps (solver/Step.h) name cells by number, column by column as in a puzzle line: cell t is
// column t / 9 and row t % 9 (CellColumn, CellRow in solver/SolverGrid.h).
#pragma once

#include <string_view>
#include <vector>

#include "core/GameState.h"
#include "core/PuzzleLines.h"
#include "solver/Levels.h"

namespace gridon {

struct Grade {
  gridon::Level Level = gridon::Level::Ungraded;
  // The sum of the weights of the steps taken: orders puzzles within a level.
  int Score = 0;
  // The hardest technique the path needed (Technique::Trial when it needed trial).
  Technique Hardest = Technique::FullHouse;
  bool SolvedWithoutTrial = false;
};

// The grade of the givens (a digit grid indexed [x][y], 0 for an open cell) whose one solution
// is `solution`. Where nothing in the ladder applies, the solution's digit of an open cell with
// the fewest candidates is placed as a trial, and the path goes on.
Grade GradePuzzle(const DigitGrid& given, const DigitGrid& solution);
// The same when the solution is not known: it is found first. Givens with no solution or with
// more than one are Level::Ungraded.
Grade GradePuzzle(const DigitGrid& given);
// The grade of a library puzzle line (81 puzzle characters, which carry the solution); an
// unreadable line is Level::Ungraded.
Grade GradePuzzleLine(std::string_view line);

// The level of every line of a library table, index for index (the game's table leaves
// index 0 empty: an empty line is Level::Ungraded).
std::vector<Level> GradeLibrary(const PuzzleLines& lines);

}  // namespace gridon
