// Fill Pencil Marks: every open cell's candidates as its marks.
#pragma once

#include <optional>

#include "player/GameSnapshot.h"

namespace gridon {

// The game with every empty cell marked with the digits its row, column and box leave; cells
// with an entry keep their own marks. Nothing when that changes no mark.
std::optional<GameSnapshot> WithEveryCandidateMarked(const GameSnapshot& game);

}  // namespace gridon
