// Beyond the ladder: a trial. A digit is assumed in a cell and singles are followed from it
// until the board contradicts itself; the digit then comes out of the cell, and a cell with two
// candidates keeps the other. Only the board is read, never a known solution, so the step can
// be told as the forcing chain it is.
#include <array>

#include "solver/Techniques.h"

namespace gridon {
namespace {

constexpr int kNoCause = -1;

// What an assumption forces: the placements in order, each with why it was forced and which
// earlier placements that reason builds on, and the contradiction they end in.
struct Forcing {
  SolverGrid Grid;
  // The placement that took each candidate out of the board the trial started from.
  std::array<std::array<int, 10>, 81> Cause{};
  std::vector<Candidate> Placed;
  std::vector<int> Why;  // the house of a lone place, -1 for a cell's lone candidate
  std::vector<std::vector<int>> Support;
  int ClashHouse = -1;
  int ClashCell = -1;
  int ClashDigit = 0;

  explicit Forcing(const SolverGrid& start) : Grid(start) {
    for (auto& digits : Cause) digits.fill(kNoCause);
  }

  void Place(int t, int d, int why, std::vector<int> support) {
    const int index = static_cast<int>(Placed.size());
    const auto note = [&](int u, int e) {
      if (Grid.Has(u, e)) Cause[static_cast<std::size_t>(u)][static_cast<std::size_t>(e)] = index;
    };
    for (int e = 1; e <= 9; ++e) note(t, e);
    for (const std::int8_t u : PeersOf(t)) note(u, d);
    Grid.Place(t, d);
    Placed.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)});
    Why.push_back(why);
    Support.push_back(std::move(support));
  }

  // The placements that took d out of the cells of house h that held it at the start.
  std::vector<int> CausesInHouse(const SolverGrid& start, int h, int d, int except) const {
    std::vector<int> causes;
    for (int i = 0; i < 9; ++i) {
      const int u = HouseCell(h, i);
      if (u != except && start.Has(u, d)) {
        causes.push_back(Cause[static_cast<std::size_t>(u)][static_cast<std::size_t>(d)]);
      }
    }
    return causes;
  }
  // The placements that took the cell's other candidates out.
  std::vector<int> CausesInCell(const SolverGrid& start, int t, int except) const {
    std::vector<int> causes;
    for (int e = 1; e <= 9; ++e) {
      if (e != except && start.Has(t, e)) {
        causes.push_back(Cause[static_cast<std::size_t>(t)][static_cast<std::size_t>(e)]);
      }
    }
    return causes;
  }

  // Finds a contradiction on the board as it stands: a house with no place left for a digit it
  // lacks, or an open cell with no candidate.
  bool Contradicted(const SolverGrid& start) {
    for (int h = 0; h < kHouseCount; ++h) {
      const auto missing = static_cast<DigitSet>(kAllDigits & ~Grid.FilledDigits(h));
      for (int d = 1; d <= 9; ++d) {
        if ((missing & DigitBit(d)) != 0 && Grid.PlacesOf(h, d) == 0) {
          ClashHouse = h;
          ClashDigit = d;
          Support.push_back(CausesInHouse(start, h, d, -1));
          return true;
        }
      }
    }
    for (int t = 0; t < 81; ++t) {
      if (Grid.IsOpen(t) && Grid.Candidates[static_cast<std::size_t>(t)] == 0) {
        ClashCell = t;
        Support.push_back(CausesInCell(start, t, 0));
        return true;
      }
    }
    return false;
  }

  // Places the next single, a lone place in a house before a lone candidate, as a person
  // scans; false when none is left.
  bool PlaceSingle(const SolverGrid& start) {
    for (int h = 0; h < kHouseCount; ++h) {
      for (int d = 1; d <= 9; ++d) {
        const std::uint16_t places = Grid.PlacesOf(h, d);
        if (CountOfNine(places) != 1) continue;
        const int t = HouseCell(h, std::countr_zero(places));
        Place(t, d, h, CausesInHouse(start, h, d, t));
        return true;
      }
    }
    for (int t = 0; t < 81; ++t) {
      const DigitSet m = Grid.Candidates[static_cast<std::size_t>(t)];
      if (Grid.IsOpen(t) && DigitCount(m) == 1) {
        Place(t, LowestDigit(m), -1, CausesInCell(start, t, LowestDigit(m)));
        return true;
      }
    }
    return false;
  }
};

// The forcing chain from d assumed in cell t to a contradiction, with only the placements the
// contradiction builds on; false when singles reach none.
bool Refute(const SolverGrid& grid, int t, int d, Step& step) {
  Forcing forcing(grid);
  forcing.Place(t, d, -1, {});
  bool contradicted = false;
  while (!(contradicted = forcing.Contradicted(grid)) && forcing.PlaceSingle(grid)) {
  }
  if (!contradicted) return false;
  // The support of the contradiction is its last entry; walk back through what it needs.
  std::vector<bool> needed(forcing.Placed.size(), false);
  const auto need = [&](const std::vector<int>& causes) {
    for (const int c : causes) {
      if (c != kNoCause) needed[static_cast<std::size_t>(c)] = true;
    }
  };
  need(forcing.Support.back());
  needed[0] = true;
  for (auto k = forcing.Placed.size(); k-- > 1;) {
    if (needed[k]) need(forcing.Support[k]);
  }
  step.Clear();
  step.Kind = Technique::Trial;
  step.Cells = {t};
  step.Digits = DigitBit(d);
  for (std::size_t k = 0; k < forcing.Placed.size(); ++k) {
    if (!needed[k]) continue;
    step.Chain.push_back(forcing.Placed[k]);
    if (k > 0) step.LinkHouses.push_back(forcing.Why[k]);
  }
  step.ClashHouse = forcing.ClashHouse;
  step.ClashCell = forcing.ClashCell;
  step.ClashDigit = forcing.ClashDigit;
  const DigitSet others =
      static_cast<DigitSet>(grid.Candidates[static_cast<std::size_t>(t)] & ~DigitBit(d));
  const auto cell = static_cast<std::int8_t>(t);
  if (DigitCount(others) == 1) {
    step.Placements = {{cell, static_cast<std::int8_t>(LowestDigit(others))}};
  } else {
    step.Eliminations = {{cell, static_cast<std::int8_t>(d)}};
  }
  return true;
}

}  // namespace

bool FindTrial(const SolverGrid& grid, Step& step) {
  // A cell with two candidates first, where a refuted digit places the other, and there the
  // shortest chain; elsewhere the first digit refuted, from the cells with fewest candidates.
  Step tried;
  for (int size = 2; size <= 9; ++size) {
    std::size_t best = 0;
    for (int t = 0; t < 81; ++t) {
      const DigitSet m = grid.Candidates[static_cast<std::size_t>(t)];
      if (!grid.IsOpen(t) || DigitCount(m) != size) continue;
      for (int d = 1; d <= 9; ++d) {
        if ((m & DigitBit(d)) == 0 || !Refute(grid, t, d, tried)) continue;
        if (best == 0 || tried.Chain.size() < best) {
          best = tried.Chain.size();
          step = tried;
        }
      }
      if (best != 0 && size > 2) return true;
    }
    if (best != 0) return true;
  }
  return false;
}

}  // namespace gridon
