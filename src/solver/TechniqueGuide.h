// The techniques explained for players: for each, a few sentences and an example position whose
// first step is that technique, in ladder order with its level.
#pragma once

#include <span>
#include <string_view>

#include "core/GameState.h"
#include "solver/Levels.h"
#include "solver/SolverGrid.h"

namespace gridon {

struct TechniquePage {
  gridon::Technique Technique;
  // Two or three sentences a new player can follow.
  std::string_view Text;
  // The example: 81 cells row by row from the top left, a digit or "." for an open cell; and the
  // candidates it has already lost to earlier steps ("4r6c8"), the digits alone leave the rest.
  std::string_view Board;
  std::string_view Struck;
};

// Every technique of the ladder, easiest first, and trial last.
std::span<const TechniquePage> TechniquePages();

// The page of a technique.
const TechniquePage& PageOf(Technique technique);

// The example's board for the solver: its digits, and every open cell's candidates.
SolverGrid ExampleGrid(const TechniquePage& page);
// The example's digits as a digit grid, and its candidates as pencil marks, to draw it.
DigitGrid ExampleDigits(const TechniquePage& page);
MarkGrid ExampleMarks(const TechniquePage& page);

}  // namespace gridon
