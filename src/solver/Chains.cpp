// Level 4: chains of candidates whose links alternate strong (one of the two holds: the only two
// places of a digit in a house, or the only two digits of a cell) and weak (not both hold: the
// same digit in cells that share a house, or two digits of one cell). Starting from a candidate
// assumed false, such a chain proves its last candidate true, so one of its two ends holds, and
// a candidate that excludes both ends goes. X-chains keep to one digit, XY-chains step through
// cells with two candidates, alternating inference chains take any link. Chains are found
// breadth first, the shortest from each start, and bounded in length.
#include <array>
#include <memory>

#include "solver/Techniques.h"

namespace gridon {
namespace {

enum class ChainKind { SingleDigit, TwoDigitCells, Any };

// Strong links of a chain at most; a chain holds twice as many candidates.
constexpr int kMostStrongLinks = 8;
constexpr int kNodes = 81 * 9;

constexpr int NodeOf(int t, int d) { return t * 9 + d - 1; }

// A set of cells, for the questions asked of every end a chain search meets.
struct CellBits {
  std::uint64_t Low = 0;   // cells 0..63
  std::uint64_t High = 0;  // cells 64..80
  constexpr void Add(int t) {
    if (t < 64) {
      Low |= std::uint64_t{1} << t;
    } else {
      High |= std::uint64_t{1} << (t - 64);
    }
  }
  constexpr bool Meets(const CellBits& other) const {
    return (Low & other.Low) != 0 || (High & other.High) != 0;
  }
};

// The cells that share a house with each cell.
inline constexpr auto kPeerBits = [] {
  std::array<CellBits, 81> bits{};
  for (int t = 0; t < 81; ++t) {
    for (const std::int8_t u : PeersOf(t)) bits[static_cast<std::size_t>(t)].Add(u);
  }
  return bits;
}();

// The 20 cells that share a house with each cell, in the order a walk through its row, then
// its column, then its box meets them first: the order the search has always followed.
inline constexpr auto kWeakOrder = [] {
  std::array<std::array<std::int8_t, 20>, 81> order{};
  for (int t = 0; t < 81; ++t) {
    std::array<bool, 81> met{};
    int n = 0;
    for (const int h : HousesOf(t)) {
      for (int i = 0; i < 9; ++i) {
        const int u = HouseCell(h, i);
        if (u == t || met[static_cast<std::size_t>(u)]) continue;
        met[static_cast<std::size_t>(u)] = true;
        order[static_cast<std::size_t>(t)][static_cast<std::size_t>(n++)] =
            static_cast<std::int8_t>(u);
      }
    }
  }
  return order;
}();
constexpr int NodeCell(int n) { return n / 9; }
constexpr int NodeDigit(int n) { return n % 9 + 1; }

struct ChainSearch {
  const SolverGrid& Grid;
  ChainKind Kind;
  // Up to three house partners and one cell partner per candidate.
  std::array<std::array<std::int16_t, 4>, kNodes> Strong{};
  std::array<std::uint8_t, kNodes> StrongCount{};
  // Breadth-first search over (candidate, holds) states: state 2n + 1 says candidate n holds.
  std::array<std::int16_t, 2 * kNodes> Parent{};
  std::array<int, 2 * kNodes> Seen{};
  std::array<std::uint8_t, 2 * kNodes> Depth{};
  std::array<std::int16_t, 2 * kNodes> Queue{};
  int Stamp = 0;

  ChainSearch(const SolverGrid& grid, ChainKind kind) : Grid(grid), Kind(kind) {
    const auto link = [&](int a, int b) {
      auto& count = StrongCount[static_cast<std::size_t>(a)];
      Strong[static_cast<std::size_t>(a)][count++] = static_cast<std::int16_t>(b);
    };
    if (kind != ChainKind::TwoDigitCells) {
      const HousePlaces all = AllPlaces(grid);
      for (int h = 0; h < kHouseCount; ++h) {
        for (int d = 1; d <= 9; ++d) {
          const std::uint16_t places = all(h, d);
          if (CountOfNine(places) != 2) continue;
          const int a = NodeOf(HouseCell(h, std::countr_zero(places)), d);
          const int b = NodeOf(HouseCell(h, 15 - std::countl_zero(places)), d);
          // A pair in a row or column that shares a box is met again in the box.
          bool known = false;
          for (int k = 0; k < StrongCount[static_cast<std::size_t>(a)]; ++k) {
            known = known || Strong[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)] == b;
          }
          if (known) continue;
          link(a, b);
          link(b, a);
        }
      }
    }
    if (kind != ChainKind::SingleDigit) {
      for (int t = 0; t < 81; ++t) {
        const DigitSet m = grid.Candidates[static_cast<std::size_t>(t)];
        if (DigitCount(m) != 2) continue;
        const int a = NodeOf(t, LowestDigit(m));
        const int b = NodeOf(t, LowestDigit(static_cast<DigitSet>(m & (m - 1))));
        link(a, b);
        link(b, a);
      }
    }
  }

  // Calls `visit` with each candidate that cannot hold together with candidate n.
  template <typename Visit>
  void ForEachWeak(int n, Visit visit) const {
    const int t = NodeCell(n);
    const int d = NodeDigit(n);
    if (Kind != ChainKind::TwoDigitCells) {
      if (Kind == ChainKind::Any) {
        for (auto others =
                 static_cast<DigitSet>(Grid.Candidates[static_cast<std::size_t>(t)] & ~DigitBit(d));
             others != 0; others = static_cast<DigitSet>(others & (others - 1))) {
          visit(NodeOf(t, LowestDigit(others)));
        }
      }
    }
    // A cell sharing two houses with t is met once: a second meeting would find it seen.
    for (const std::int8_t u : kWeakOrder[static_cast<std::size_t>(t)]) {
      if (Grid.Has(u, d)) visit(NodeOf(u, d));
    }
  }

  // Whether Eliminations(first, last) would find any, without making the list: asked of every
  // end the search meets, where a list is made only for the one that has some. `firstDigitPeers`
  // is the set of the cells that see `first` and hold its digit.
  bool TakesSomethingOut(int first, int last, const CellBits& firstDigitPeers) const {
    const int a = NodeCell(first);
    const int b = NodeCell(last);
    const int da = NodeDigit(first);
    const int db = NodeDigit(last);
    // A cell that sees both ends and holds their digit: a peer of a, holding da, seeing b.
    if (da == db) return firstDigitPeers.Meets(kPeerBits[static_cast<std::size_t>(b)]);
    if (a == b) {
      return (Grid.Candidates[static_cast<std::size_t>(a)] &
              static_cast<DigitSet>(~(DigitBit(da) | DigitBit(db)))) != 0;
    }
    return Sees(a, b) && (Grid.Has(a, db) || Grid.Has(b, da));
  }

  // The eliminations of a chain from `first` (false) to `last` (true): one of them holds.
  void Eliminations(int first, int last, std::vector<Candidate>& out) const {
    const int a = NodeCell(first);
    const int b = NodeCell(last);
    const int da = NodeDigit(first);
    const int db = NodeDigit(last);
    if (da == db) {
      AddSeenByAll(Grid, {a, b}, da, out);
    } else if (a == b) {
      for (int d = 1; d <= 9; ++d) {
        if (d != da && d != db && Grid.Has(a, d)) {
          out.push_back({static_cast<std::int8_t>(a), static_cast<std::int8_t>(d)});
        }
      }
    } else if (Sees(a, b)) {
      if (Grid.Has(a, db))
        out.push_back({static_cast<std::int8_t>(a), static_cast<std::int8_t>(db)});
      if (Grid.Has(b, da))
        out.push_back({static_cast<std::int8_t>(b), static_cast<std::int8_t>(da)});
    }
  }

  // The shortest chain from `start` that takes something out, within the bound and shorter
  // than `shorterThan` candidates; fills `step` and returns its length, or 0.
  int FromStart(int start, std::size_t shorterThan, Step& step) {
    ++Stamp;
    auto& queue = Queue;
    int head = 0;
    int tail = 0;
    const auto enter = [&](int state, int parent, int depth) {
      if (Seen[static_cast<std::size_t>(state)] == Stamp) return;
      Seen[static_cast<std::size_t>(state)] = Stamp;
      Parent[static_cast<std::size_t>(state)] = static_cast<std::int16_t>(parent);
      Depth[static_cast<std::size_t>(state)] = static_cast<std::uint8_t>(depth);
      queue[static_cast<std::size_t>(tail++)] = static_cast<std::int16_t>(state);
    };
    enter(2 * start, -1, 1);
    std::vector<Candidate> eliminations;
    CellBits startDigitPeers;
    for (const std::int8_t u : PeersOf(NodeCell(start))) {
      if (Grid.Has(u, NodeDigit(start))) startDigitPeers.Add(u);
    }
    while (head < tail) {
      const int state = queue[static_cast<std::size_t>(head++)];
      const int n = state / 2;
      const bool holds = state % 2 == 1;
      const int depth = Depth[static_cast<std::size_t>(state)];
      if (holds && depth >= 4 && TakesSomethingOut(start, n, startDigitPeers)) {
        eliminations.clear();
        Eliminations(start, n, eliminations);
        if (!eliminations.empty()) {
          if (static_cast<std::size_t>(depth) >= shorterThan) return 0;
          step.Clear();
          step.Digits = DigitBit(NodeDigit(start));
          for (int s = state; s >= 0; s = Parent[static_cast<std::size_t>(s)]) {
            step.Chain.insert(step.Chain.begin(), {static_cast<std::int8_t>(NodeCell(s / 2)),
                                                   static_cast<std::int8_t>(NodeDigit(s / 2))});
          }
          step.Eliminations = eliminations;
          return depth;
        }
      }
      if (depth >= 2 * kMostStrongLinks || static_cast<std::size_t>(depth + 1) >= shorterThan) {
        continue;
      }
      if (holds) {
        // A candidate without a strong link would end the chain there, false, and no chain
        // ends on a false candidate: leaving it out changes nothing else the search meets.
        ForEachWeak(n, [&](int next) {
          if (StrongCount[static_cast<std::size_t>(next)] != 0) enter(2 * next, state, depth + 1);
        });
      } else {
        for (int k = 0; k < StrongCount[static_cast<std::size_t>(n)]; ++k) {
          enter(2 * Strong[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] + 1, state,
                depth + 1);
        }
      }
    }
    return 0;
  }
};

bool FindChain(const SolverGrid& grid, ChainKind kind, Technique technique, Step& step) {
  // Large: kept off the stack of whoever asks for a step.
  auto search = std::make_unique<ChainSearch>(grid, kind);
  std::size_t best = 2 * kMostStrongLinks + 1;
  Step found;
  for (int n = 0; n < kNodes; ++n) {
    if (search->StrongCount[static_cast<std::size_t>(n)] == 0) continue;
    const int length = search->FromStart(n, best, found);
    if (length == 0) continue;
    best = static_cast<std::size_t>(length);
    step = found;
    step.Kind = technique;
    if (best == 4) break;
  }
  if (best > 2 * kMostStrongLinks) return false;
  NoteLinkHouses(grid, step);
  return true;
}

}  // namespace

bool FindXChain(const SolverGrid& grid, Step& step) {
  return FindChain(grid, ChainKind::SingleDigit, Technique::XChain, step);
}

bool FindXYChain(const SolverGrid& grid, Step& step) {
  return FindChain(grid, ChainKind::TwoDigitCells, Technique::XYChain, step);
}

bool FindAlternatingChain(const SolverGrid& grid, Step& step) {
  return FindChain(grid, ChainKind::Any, Technique::AlternatingChain, step);
}

}  // namespace gridon
