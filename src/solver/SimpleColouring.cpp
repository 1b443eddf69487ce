// Level 3: simple colouring. Where a digit has only two places in a house, one of them holds
// it; chaining such pairs splits their cells in two colours, one of which holds the digit
// everywhere. Two cells of one colour that see each other rule that colour out (a wrap); a cell
// that sees both colours cannot hold the digit (a trap).
#include "solver/Techniques.h"

namespace gridon {
namespace {

bool ColourDigit(const SolverGrid& grid, const HousePlaces& all, int d, Step& step) {
  // The conjugate partners of each cell: the other place in each house with two places.
  std::array<std::array<std::int8_t, 3>, 81> partners{};
  std::array<int, 81> partnerCount{};
  for (int h = 0; h < kHouseCount; ++h) {
    const std::uint16_t places = all(h, d);
    if (CountOfNine(places) != 2) continue;
    const int a = HouseCell(h, std::countr_zero(places));
    const int b = HouseCell(h, 15 - std::countl_zero(places));
    const auto link = [&](int from, int to) {
      auto& list = partners[static_cast<std::size_t>(from)];
      int& n = partnerCount[static_cast<std::size_t>(from)];
      for (int k = 0; k < n; ++k) {
        if (list[static_cast<std::size_t>(k)] == to) return;
      }
      list[static_cast<std::size_t>(n++)] = static_cast<std::int8_t>(to);
    };
    link(a, b);
    link(b, a);
  }
  std::array<int, 81> colour{};  // 0: none; 1 or 2 in the component being coloured
  std::array<bool, 81> done{};
  for (int start = 0; start < 81; ++start) {
    if (done[static_cast<std::size_t>(start)] ||
        partnerCount[static_cast<std::size_t>(start)] == 0) {
      continue;
    }
    std::vector<int> component = {start};
    colour.fill(0);
    colour[static_cast<std::size_t>(start)] = 1;
    done[static_cast<std::size_t>(start)] = true;
    for (std::size_t k = 0; k < component.size(); ++k) {
      const int t = component[k];
      for (int j = 0; j < partnerCount[static_cast<std::size_t>(t)]; ++j) {
        const int u = partners[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)];
        if (colour[static_cast<std::size_t>(u)] != 0) continue;
        colour[static_cast<std::size_t>(u)] = 3 - colour[static_cast<std::size_t>(t)];
        done[static_cast<std::size_t>(u)] = true;
        component.push_back(u);
      }
    }
    if (component.size() < 3) continue;
    std::vector<Candidate> eliminations;
    // A wrap: a colour with two cells that see each other holds the digit nowhere.
    int wrong = 0;
    for (std::size_t i = 0; i < component.size() && wrong == 0; ++i) {
      for (std::size_t j = i + 1; j < component.size(); ++j) {
        const int a = component[i];
        const int b = component[j];
        if (colour[static_cast<std::size_t>(a)] == colour[static_cast<std::size_t>(b)] &&
            Sees(a, b)) {
          wrong = colour[static_cast<std::size_t>(a)];
          break;
        }
      }
    }
    if (wrong != 0) {
      for (const int t : component) {
        if (colour[static_cast<std::size_t>(t)] == wrong) {
          eliminations.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)});
        }
      }
    } else {
      // A trap: an uncoloured place of the digit that sees both colours.
      for (int t = 0; t < 81; ++t) {
        if (!grid.Has(t, d) || colour[static_cast<std::size_t>(t)] != 0) continue;
        bool sees[3] = {false, false, false};
        for (const int c : component) {
          if (Sees(t, c)) sees[colour[static_cast<std::size_t>(c)]] = true;
        }
        if (sees[1] && sees[2]) {
          eliminations.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)});
        }
      }
    }
    if (eliminations.empty()) continue;
    step.Clear();
    step.Kind = Technique::SimpleColouring;
    step.Digits = DigitBit(d);
    for (const int first : {1, 2}) {
      if (first == 2) step.Split = static_cast<int>(step.Chain.size());
      for (const int t : component) {
        if (colour[static_cast<std::size_t>(t)] == first) {
          step.Chain.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)});
        }
      }
    }
    step.Eliminations = std::move(eliminations);
    return true;
  }
  return false;
}

}  // namespace

bool FindSimpleColouring(const SolverGrid& grid, Step& step) {
  const HousePlaces all = AllPlaces(grid);
  for (int d = 1; d <= 9; ++d) {
    if (ColourDigit(grid, all, d, step)) return true;
  }
  return false;
}

}  // namespace gridon
