// A random full grid, the start of every made puzzle.
#pragma once

#include <string>

#include "core/RandomSource.h"

namespace gridon {

// A full grid drawn from `random`, as a puzzle line whose 81 cells are all givens ("A".."I").
// The three boxes on the diagonal share no house, so each takes a random order of the digits;
// the solution counter completes the rest.
std::string RandomFullGridLine(RandomSource& random);

// A draw from 0 to count - 1.
int DrawBelow(RandomSource& random, int count);

}  // namespace gridon
