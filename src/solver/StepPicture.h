// What a step looks like on the board: the candidates it reads, those it strikes out, its links,
// lines and colours, for the hint's drawing over the board.
#pragma once

#include <vector>

#include "solver/Step.h"

namespace gridon {

// A link between two candidates: strong (one of them holds) or weak (not both hold).
struct ChainLink {
  Candidate From;
  Candidate To;
  bool Strong = false;
};

struct StepPicture {
  // The cells to outline: the cells that prove the step, its placement's cell among them.
  std::vector<int> Cells;
  // The candidates the step's reasoning reads, to be shown in their cells.
  std::vector<Candidate> Candidates;
  // Candidates the step takes out (struck through) and the digits it places.
  std::vector<Candidate> Eliminations;
  std::vector<Candidate> Placements;
  std::vector<ChainLink> Links;
  // A fish's base lines and cover lines.
  std::vector<int> BaseHouses;
  std::vector<int> CoverHouses;
  // Simple colouring's two colours; a trial's assumption and what it forces go in the
  // first, and its contradiction in ClashHouse (a house left without a place for the digit) or
  // ClashCell (a cell left without a candidate).
  std::vector<Candidate> FirstColour;
  std::vector<Candidate> SecondColour;
  int ClashHouse = -1;
  int ClashCell = -1;
};

// The picture of `step`, found on `grid` (the board before the step).
StepPicture PictureOfStep(const SolverGrid& grid, const Step& step);

}  // namespace gridon
