// What a step looks like on the board, read from its record alone, so every technique is drawn
// the same way.
#include "solver/StepPicture.h"

#include <algorithm>

namespace gridon {
namespace {

// Adds a cell only if it is not already listed, so cells reached through several of a step's
// fields are outlined once, in the order first met.
void AddCell(std::vector<int>& cells, int t) {
  if (std::find(cells.begin(), cells.end(), t) == cells.end()) cells.push_back(t);
}

// Adds a candidate only if an equal one (by Candidate's ==) is not already listed.
void AddCandidate(std::vector<Candidate>& list, Candidate c) {
  if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

// Both fields are int8_t; a cell index and a digit 1–9 fit that range.
Candidate CandidateOf(int t, int d) {
  return {static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)};
}

// The digits of `digits` the cell still holds, as candidates.
void AddDigitsOf(const SolverGrid& grid, int t, DigitSet digits, std::vector<Candidate>& list) {
  // Walks digits 1 to 9 in order and keeps only those the cell still holds. For example, digits
  // {3, 7} on a cell holding 3 and 5 adds only (t, 3).
  for (int d = 1; d <= 9; ++d) {
    if ((digits & DigitBit(d)) != 0 && grid.Has(t, d)) AddCandidate(list, CandidateOf(t, d));
  }
}

// The strong links between the two colours: the houses where the digit has these two places.
void AddColourLinks(const SolverGrid& grid, StepPicture& picture) {
  // Pairs every candidate of the first colour with every one of the second. A pair gets one strong
  // link when some house of a's cell also holds b's cell and the digit has exactly two places
  // there; the break stops a second house adding the same link again. Pairs with no such house get
  // no link.
  for (const Candidate& a : picture.FirstColour) {
    for (const Candidate& b : picture.SecondColour) {
      for (const int h : HousesOf(a.Cell)) {
        const std::uint16_t places = grid.PlacesOf(h, a.Digit);
        bool inside = false;
        // Scans the house's nine cells for b's cell.
        for (int i = 0; i < 9; ++i) inside = inside || HouseCell(h, i) == b.Cell;
        if (inside && CountOfNine(places) == 2) {
          picture.Links.push_back({a, b, true});
          break;
        }
      }
    }
  }
}

}  // namespace

StepPicture PictureOfStep(const SolverGrid& grid, const Step& step) {
  StepPicture picture;
  picture.Eliminations = step.Eliminations;
  picture.Placements = step.Placements;
  // The lowest of the step's digits, 0 when it has none; only the skyscraper and kite cases read
  // it.
  const int d = step.Digits != 0 ? LowestDigit(step.Digits) : 0;
  // The step's own cells come first, so the outline order follows Cells, then chain cells, then
  // placement cells.
  for (const int t : step.Cells) AddCell(picture.Cells, t);
  switch (step.Kind) {
    case Technique::FullHouse:
    case Technique::HiddenSingle:
    case Technique::NakedSingle:
      break;
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish: {
      // Houses holds the base houses and then as many cover houses. For example, an X-Wing's four
      // houses split as n = 2: the first two are base, the last two cover.
      const std::size_t n = step.Houses.size() / 2;
      picture.BaseHouses.assign(step.Houses.begin(), step.Houses.begin() + static_cast<long>(n));
      picture.CoverHouses.assign(step.Houses.begin() + static_cast<long>(n), step.Houses.end());
      for (const int t : step.Cells) AddDigitsOf(grid, t, step.Digits, picture.Candidates);
      break;
    }
    case Technique::Skyscraper:
    case Technique::TwoStringKite: {
      // The four cells run end to end, so the links are strong, weak, strong: 0–1 and 2–3 each
      // join a house's only two places, and 1–2 joins two cells that cannot both hold d.
      for (const int t : step.Cells) AddCandidate(picture.Candidates, CandidateOf(t, d));
      const auto at = [&](std::size_t k) { return CandidateOf(step.Cells[k], d); };
      picture.Links = {{at(0), at(1), true}, {at(1), at(2), false}, {at(2), at(3), true}};
      break;
    }
    case Technique::XYWing:
    case Technique::XYZWing:
      for (std::size_t k = 0; k < step.Cells.size(); ++k) {
        // CellDigits matches Cells index for index, so the pivot and each pincer show only their
        // own digits.
        AddDigitsOf(grid, step.Cells[k], step.CellDigits[k], picture.Candidates);
      }
      break;
    case Technique::SimpleColouring: {
      // Split is the index of the second colour's first candidate. For example, five candidates
      // with Split 2 give Chain[0..1] and Chain[2..4].
      const auto split = static_cast<std::size_t>(step.Split);
      picture.FirstColour.assign(step.Chain.begin(), step.Chain.begin() + static_cast<long>(split));
      picture.SecondColour.assign(step.Chain.begin() + static_cast<long>(split), step.Chain.end());
      picture.Candidates = step.Chain;
      for (const Candidate& c : step.Chain) AddCell(picture.Cells, c.Cell);
      AddColourLinks(grid, picture);
      break;
    }
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain:
      picture.Candidates = step.Chain;
      // Link k is strong when k is even, matching the chain's alternation, which starts strong.
      // Four candidates give strong, weak, strong.
      for (std::size_t k = 0; k + 1 < step.Chain.size(); ++k) {
        picture.Links.push_back({step.Chain[k], step.Chain[k + 1], k % 2 == 0});
      }
      for (const Candidate& c : step.Chain) AddCell(picture.Cells, c.Cell);
      break;
    case Technique::Trial:
      // A trial uses only the first colour, for its assumption and what it forces; the second
      // stays empty and no links are drawn.
      picture.FirstColour = step.Chain;
      picture.Candidates = step.Chain;
      for (const Candidate& c : step.Chain) AddCell(picture.Cells, c.Cell);
      picture.ClashHouse = step.ClashHouse;
      picture.ClashCell = step.ClashCell;
      break;
    default:
      // Locked candidates, subsets and the rectangle: the step's digits in its cells.
      for (const int t : step.Cells) AddDigitsOf(grid, t, step.Digits, picture.Candidates);
      break;
  }
  // Placement cells are added last, so the placed cell is outlined even where Cells does not list
  // it.
  for (const Candidate& p : step.Placements) AddCell(picture.Cells, p.Cell);
  return picture;
}

}  // namespace gridon
