// Pencil marks: which cells may hold them and how a mark digit changes a cell's set.
#pragma once

#include <cstdint>

#include "core/GameState.h"

namespace gridon {

// A mark set with every digit 1 to 9.
inline constexpr std::uint16_t kAllMarks = 0x1FF;

// Marks belong in cells the player has still to fill: no given, no entry. An entry hides the
// cell's marks without erasing them.
bool ShowsMarks(const GameState& state, int x, int y);

// The set with mark `digit` (1..9) switched; digit 0 empties the set.
std::uint16_t MarksAfterKey(std::uint16_t marks, int digit);

}  // namespace gridon
