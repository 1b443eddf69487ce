// The message when the checked Level has no puzzle with the checked number of givens.
#pragma once

#include <QString>
#include <vector>

#include "solver/Levels.h"

class QWidget;

namespace gridon {

// Shows NoPuzzleOfLevelText over `window` without waiting: nothing was dealt.
void TellNoPuzzleOfLevel(QWidget* window, Level level, int clues,
                         const std::vector<int>& givensWithLevel);

}  // namespace gridon
