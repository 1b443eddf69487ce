// The message when the checked Level has no puzzle with the checked number of givens.
#pragma once

#include <QString>
#include <vector>

#include "solver/Levels.h"

class QWidget;

namespace gridon {

// "No Hard puzzle has 36 givens. Hard puzzles have 26, 27 or 28 givens." `givensWithLevel`
// lists the numbers of givens that do have one, rising; it may be empty.
QString NoPuzzleOfLevelText(Level level, int clues, const std::vector<int>& givensWithLevel);

// Shows the text over `window` without waiting: nothing was dealt.
void TellNoPuzzleOfLevel(QWidget* window, Level level, int clues,
                         const std::vector<int>& givensWithLevel);

}  // namespace gridon
