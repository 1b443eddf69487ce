// One step of the solver: the technique, what proves it, and what it places or takes out.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "solver/SolverGrid.h"

namespace gridon {

// The techniques, easiest first within each level.
enum class Technique : std::uint8_t {
  FullHouse,
  HiddenSingle,
  NakedSingle,
  PointingCandidates,
  ClaimingCandidates,
  NakedPair,
  HiddenPair,
  NakedTriple,
  HiddenTriple,
  NakedQuad,
  HiddenQuad,
  XWing,
  Skyscraper,
  TwoStringKite,
  XYWing,
  XYZWing,
  UniqueRectangle,
  Swordfish,
  SimpleColouring,
  Jellyfish,
  XChain,
  XYChain,
  AlternatingChain,
  Trial,
};
inline constexpr int kTechniqueCount = static_cast<int>(Technique::Trial) + 1;

// What a technique found. Which fields it fills depends on the technique; the wording of a step
// (StepWording.h) reads them.
struct Step {
  Technique Kind = Technique::FullHouse;
  // The house the step is about: the house of a single or a subset, the box of locked
  // candidates; -1 when no single house is.
  int House = -1;
  // Further houses: the line of locked candidates; the base houses and then the cover houses
  // of a fish; the two houses of a skyscraper or a kite.
  std::vector<int> Houses;
  // The cells that prove the step: the subset's cells, the fish's corners, the wing's pivot
  // and then its pincers, the rectangle's corners with the one that keeps it open last, a
  // skyscraper's or kite's four cells from one end to the other.
  std::vector<int> Cells;
  // The candidates of those cells where the wording names them (the wings), index for index.
  std::vector<DigitSet> CellDigits;
  // The digits that prove it: the single's, the subset's, the rectangle's two; the one digit
  // of a fish, a single-digit pattern or colouring, and the digit a wing takes out.
  DigitSet Digits = 0;
  // A chain's candidates in order, from one end to the other, the links between them
  // alternating strong (either holds) and weak (not both); for simple colouring, the
  // candidates of one colour and then of the other, `Split` being the first of the second.
  // A trial: the digit assumed in its cell first, then the placements that assumption forces,
  // in order, those the contradiction builds on alone.
  std::vector<Candidate> Chain;
  int Split = 0;
  // Why each link of a chain holds, link k joining Chain[k] and Chain[k + 1]: the house in which
  // the two are the digit's only places (a strong link) or which they share (a weak one), -1
  // inside one cell. A trial's: for each forced placement Chain[k + 1], the house in which it
  // was the digit's only place, -1 where it was the cell's only candidate.
  std::vector<int> LinkHouses;
  // A trial's contradiction: the house left without a place for `ClashDigit`, or else the cell
  // `ClashCell` left without a candidate.
  int ClashHouse = -1;
  int ClashCell = -1;
  int ClashDigit = 0;
  std::vector<Candidate> Placements;
  std::vector<Candidate> Eliminations;

  void Clear() {
    Kind = Technique::FullHouse;
    House = -1;
    Houses.clear();
    Cells.clear();
    CellDigits.clear();
    Digits = 0;
    Chain.clear();
    Split = 0;
    LinkHouses.clear();
    ClashHouse = -1;
    ClashCell = -1;
    ClashDigit = 0;
    Placements.clear();
    Eliminations.clear();
  }
  bool MakesProgress() const { return !Placements.empty() || !Eliminations.empty(); }
};

// Adds to `out` the elimination of d from every cell that holds it as a candidate and sees each
// of `cells` (none of them itself).
void AddSeenByAll(const SolverGrid& grid, std::initializer_list<int> cells, int d,
                  std::vector<Candidate>& out);

// Notes why each link of the step's chain holds (LinkHouses), on the board the chain was found
// on.
void NoteLinkHouses(const SolverGrid& grid, Step& step);

// Fills the step's placements and takes out its eliminations.
void ApplyStep(SolverGrid& grid, const Step& step);

}  // namespace gridon
