// Checking one puzzle line before the library takes it: characters, full grid, number of givens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GameConstants.h"

namespace gridon {

// What is wrong with `line` as a puzzle line, in words for the player ("column 3 holds the
// digit 7 twice"), or nothing when it is sound: 81 puzzle characters whose digits form a full
// valid grid, with 20 to 40 givens. Columns, rows and characters are counted from 1.
std::optional<std::string> FindLineFault(std::string_view line);

// The same check; for a sound line `givens` is set to its number of givens, counted in the same
// pass, and is left alone otherwise.
std::optional<std::string> FindLineFault(std::string_view line, int& givens);

// A character as the player can read it in a message: "x" or, when not printable, byte 0x1F.
std::string DescribeCharacter(char character);

}  // namespace gridon
