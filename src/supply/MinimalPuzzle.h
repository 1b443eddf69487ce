// Taking clues away from a puzzle while it keeps exactly one solution.
#pragma once

#include <stop_token>
#include <string>

#include "core/RandomSource.h"

namespace gridon {

// Takes the givens of `line` (a puzzle line with exactly one solution) away one at a time in an
// order drawn from `random`, each kept away only when the givens left still have one solution,
// so the puzzle ends minimal: no given can go. False when `stop` was asked on the way; the line
// is then unique but not minimal.
bool RemoveCluesWhileUnique(std::string& line, RandomSource& random, std::stop_token stop = {});

}  // namespace gridon
