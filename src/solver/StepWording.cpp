// Steps in words. The techniques fill the step's fields; only this file makes sentences of them.
#include "solver/StepWording.h"

#include <cctype>
#include <vector>

#include "solver/Levels.h"

namespace gridon {
namespace {

// toupper takes the char as unsigned char, as <cctype> requires; an empty string is returned
// unchanged.
std::string Capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// One character: d from 1 to 9 gives "1" to "9".
std::string DigitText(int d) { return std::string(1, static_cast<char>('0' + d)); }

// "A", "A and B", "A, B and C"; "A, B or C" with " or " for `last`.
std::string Listed(const std::vector<std::string>& items, const char* last = " and ") {
  // Puts a separator before every item but the first: `last` before the final one, ", " before the
  // others. {"2", "4", "8"} gives "2, 4 and 8"; an empty list gives "".
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) text += k + 1 == items.size() ? last : ", ";
    text += items[k];
  }
  return text;
}

std::string CellsText(const std::vector<int>& cells) {
  std::vector<std::string> names;
  for (const int t : cells) names.push_back(CellName(t));
  return Listed(names);
}

// The kind is taken from the first house alone. The number is h % 9 + 1, which counts within each
// run of nine houses: houses {9, 12} give "columns 1 and 4".
std::string HousesText(const std::vector<int>& houses, std::size_t from, std::size_t count) {
  // "rows 2 and 7", "columns 1, 4 and 8", or one house's name.
  if (count == 1) return HouseName(houses[from]);
  const int first = houses[from];
  std::string kind = IsRowHouse(first) ? "rows " : IsColumnHouse(first) ? "columns " : "boxes ";
  std::vector<std::string> numbers;
  for (std::size_t k = from; k < from + count; ++k) {
    numbers.push_back(std::to_string(houses[k] % 9 + 1));
  }
  return kind + Listed(numbers);
}

// Digits are always listed in ascending order, whatever order the set was built in.
std::string DigitsText(DigitSet digits, const char* last = " and ") {
  std::vector<std::string> names;
  for (int d = 1; d <= 9; ++d) {
    if ((digits & DigitBit(d)) != 0) names.push_back(DigitText(d));
  }
  return Listed(names, last);
}

// The cells a digit comes out of, in the order the step lists them.
std::vector<int> CellsLosing(const Step& step, int d) {
  std::vector<int> cells;
  for (const Candidate& e : step.Eliminations) {
    if (e.Digit == d) cells.push_back(e.Cell);
  }
  return cells;
}

// "4 comes out of row 1, column 3 and row 2, column 5; 2 and 9 come out of row 6, column 1":
// digits that leave the same cells are named together.
std::string EliminationsText(const Step& step) {
  // Collects the distinct eliminated digits in the order they first appear. Each digit is then
  // grouped with every later digit whose list of losing cells is equal, order included. For
  // example, (row 6, column 1, 2) and (row 6, column 1, 9) give "2 and 9 come out of row 6, column
  // 1".
  std::vector<int> digits;
  for (const Candidate& e : step.Eliminations) {
    bool seen = false;
    for (const int d : digits) seen = seen || d == e.Digit;
    if (!seen) digits.push_back(e.Digit);
  }
  std::vector<bool> named(digits.size(), false);
  std::string text;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (named[k]) continue;
    const std::vector<int> cells = CellsLosing(step, digits[k]);
    DigitSet together = 0;
    // Starting at j = k puts digits[k] in its own group; `named` keeps a grouped digit from
    // opening a group of its own.
    for (std::size_t j = k; j < digits.size(); ++j) {
      if (!named[j] && CellsLosing(step, digits[j]) == cells) {
        together |= DigitBit(digits[j]);
        named[j] = true;
      }
    }
    if (!text.empty()) text += "; ";
    text += DigitsText(together) +
            (DigitCount(together) == 1 ? " comes out of " : " come out of ") + CellsText(cells);
  }
  return text;
}

// The cells of a step that takes out one digit only: "row 3, column 1 and row 3, column 7".
std::string CellsOfEliminations(const Step& step) {
  // A cell appears once per elimination, so this reads right only for steps that take out one
  // digit.
  std::vector<int> cells;
  for (const Candidate& e : step.Eliminations) cells.push_back(e.Cell);
  return CellsText(cells);
}

// Why link k of a chain holds, as the chain's words give it after the candidate it leads to.
std::string LinkReason(const Step& step, std::size_t k) {
  // Returns nothing when LinkHouses has no entry for link k, for example when it was never noted.
  // Even links are strong: -1 means the cell holds just these two candidates. Odd links are weak.
  // The digit named is that of Chain[k + 1], the candidate the link leads to.
  if (k >= step.LinkHouses.size()) return {};
  const int h = step.LinkHouses[k];
  const std::string digit = DigitText(step.Chain[k + 1].Digit);
  if (k % 2 == 0) {
    return h < 0 ? " (the cell's only other candidate)"
                 : " (the only other place for " + digit + " in " + HouseName(h) + ")";
  }
  // A weak link inside a cell needs no reason: "it is not" says it.
  return h < 0 ? std::string() : " (" + HouseName(h) + " holds " + digit + " once)";
}

// "if row 1, column 1 is not 1, then it is 2 (the cell's only other candidate), so row 1,
// column 5 is not 2 (row 1 holds 2 once), so ...": a cell met again is "it".
std::string ChainText(const Step& step) {
  // Needs a non-empty chain. Candidate k reads "is" when k is odd, since a strong link out of "is
  // not" forces the next to hold, and "is not" when k is even. Each candidate carries the reason
  // for the link into it, k - 1.
  const std::vector<Candidate>& chain = step.Chain;
  std::string text =
      "if " + CellName(chain.front().Cell) + " is not " + DigitText(chain.front().Digit);
  for (std::size_t k = 1; k < chain.size(); ++k) {
    const bool holds = k % 2 == 1;
    text += k == 1 ? ", then " : ", so ";
    text += chain[k].Cell == chain[k - 1].Cell ? std::string("it") : CellName(chain[k].Cell);
    text += (holds ? " is " : " is not ") + DigitText(chain[k].Digit) + LinkReason(step, k - 1);
  }
  return text;
}

// "If row 7, column 1 were 3, then row 7, column 4 would be 6 (the only place for 6 in row 7),
// row 4, column 2 would be 5 (its only candidate), and row 4 would have no place for 5, so row 7,
// column 1 is 6."
std::string TrialText(const Step& step) {
  // Chain[0] is the assumption; each later Chain[k] is explained by LinkHouses[k - 1]. A missing
  // entry or -1 reads "its only candidate". The conclusion names the placed digit, or only rules
  // out the assumed one when nothing is placed.
  const Candidate assumed = step.Chain.front();
  std::string text =
      "If " + CellName(assumed.Cell) + " were " + DigitText(assumed.Digit) + ", then ";
  for (std::size_t k = 1; k < step.Chain.size(); ++k) {
    const Candidate c = step.Chain[k];
    // k starts at 1, so k - 1 never wraps below zero.
    const int h = k - 1 < step.LinkHouses.size() ? step.LinkHouses[k - 1] : -1;
    text += CellName(c.Cell) + " would be " + DigitText(c.Digit) +
            (h < 0 ? " (its only candidate)"
                   : " (the only place for " + DigitText(c.Digit) + " in " + HouseName(h) + ")") +
            ", ";
  }
  // "and " joins the clash to a list of forced placements; with no placements the clash follows
  // "then" directly.
  if (step.Chain.size() > 1) text += "and ";
  // A clash house, when set (0 or more), is named before the clash cell.
  text += step.ClashHouse >= 0 ? HouseName(step.ClashHouse) + " would have no place for " +
                                     DigitText(step.ClashDigit)
                               : CellName(step.ClashCell) + " would have no candidate left";
  // The cell is named again: the contradiction has just named another.
  return text + ", so " + CellName(assumed.Cell) +
         (step.Placements.empty() ? " is not " + DigitText(assumed.Digit)
                                  : " is " + DigitText(step.Placements[0].Digit)) +
         ".";
}

// Two cells of one colour that see each other, as "A and B".
std::string CellsSeeingEachOther(const Step& step, std::size_t from, std::size_t to) {
  // Returns the first pair in chain order within [from, to) whose cells see each other, or an
  // empty string when none do.
  for (std::size_t i = from; i < to; ++i) {
    for (std::size_t j = i + 1; j < to; ++j) {
      if (Sees(step.Chain[i].Cell, step.Chain[j].Cell)) {
        return CellName(step.Chain[i].Cell) + " and " + CellName(step.Chain[j].Cell);
      }
    }
  }
  return {};
}

// The first cell of a colour that sees cell t.
std::string ColouredCellSeeing(const Step& step, int t, std::size_t from, std::size_t to) {
  // Returns the first cell in chain order, or an empty string.
  for (std::size_t k = from; k < to; ++k) {
    if (Sees(t, step.Chain[k].Cell)) return CellName(step.Chain[k].Cell);
  }
  return {};
}

std::string ColourText(const Step& step, std::size_t from, std::size_t to) {
  std::vector<int> cells;
  for (std::size_t k = from; k < to; ++k) cells.push_back(step.Chain[k].Cell);
  return CellsText(cells);
}

std::string Sentence(const Step& step) {
  // Every case below reads only the fields its technique fills. For example, a full house reads
  // Cells[0] and Placements[0], so these must be present.
  const int d = step.Digits != 0 ? LowestDigit(step.Digits) : 0;
  const std::string elims = EliminationsText(step);
  switch (step.Kind) {
    case Technique::FullHouse:
      return Capitalised(CellName(step.Cells[0])) + " is the last empty cell of " +
             HouseName(step.House) + ", so it holds " + DigitText(step.Placements[0].Digit) + ".";
    case Technique::HiddenSingle:
      return "In " + HouseName(step.House) + ", " + DigitText(step.Placements[0].Digit) +
             " can go only in " + CellName(step.Placements[0].Cell) + ".";
    case Technique::NakedSingle:
      return Capitalised(CellName(step.Placements[0].Cell)) + " can hold only " +
             DigitText(step.Placements[0].Digit) + ".";
    case Technique::PointingCandidates:
    case Technique::ClaimingCandidates:
      return "In " + HouseName(step.House) + ", " + DigitText(d) + " can go only in " +
             HouseName(step.Houses[0]) + ", so it comes out of the rest of " +
             HouseName(step.Houses[0]) + ": " + CellsOfEliminations(step) + ".";
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
      return Capitalised(CellsText(step.Cells)) + " hold only the digits " +
             DigitsText(step.Digits) +
             " between them, so those digits come out of the other cells of " +
             HouseName(step.House) + ": " + elims + ".";
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
      return "In " + HouseName(step.House) + ", the digits " + DigitsText(step.Digits) +
             " can go only in " + CellsText(step.Cells) +
             ", so those cells hold nothing else: " + elims + ".";
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish: {
      // Same split into base and cover houses as the picture; the cover houses are named twice.
      const std::size_t n = step.Houses.size() / 2;
      return "In " + HousesText(step.Houses, 0, n) + ", the digit " + DigitText(d) +
             " can go only in " + HousesText(step.Houses, n, n) +
             ", so it comes out of the rest of " + HousesText(step.Houses, n, n) + ": " +
             CellsOfEliminations(step) + ".";
    }
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
      // Cells[1] and Cells[2] are the weakly linked inner cells; Cells[0] and Cells[3] are the
      // chain's outer ends, one of which holds d.
      return "In " + HouseName(step.Houses[0]) + ", the digit " + DigitText(d) +
             " can go only in " + CellsText({step.Cells[0], step.Cells[1]}) + ", and in " +
             HouseName(step.Houses[1]) + " only in " + CellsText({step.Cells[2], step.Cells[3]}) +
             "; " + CellName(step.Cells[1]) + " and " + CellName(step.Cells[2]) +
             " cannot both hold it, so " + CellName(step.Cells[0]) + " or " +
             CellName(step.Cells[3]) + " does: " + elims + ".";
    case Technique::XYWing:
    case Technique::XYZWing: {
      // The pivot's digits come first, then each pincer's, joined with " or ", as in "can hold
      // only 2 or 5".
      std::string text = Capitalised(CellName(step.Cells[0])) + " can hold only " +
                         DigitsText(step.CellDigits[0], " or ");
      for (std::size_t k = 1; k < step.Cells.size(); ++k) {
        text += ", " + CellName(step.Cells[k]) + " only " + DigitsText(step.CellDigits[k], " or ");
      }
      const bool xyz = step.Kind == Technique::XYZWing;
      // In an XY-Wing the digit lands in one of the two pincers; in an XYZ-Wing it can also stay
      // in the pivot, hence "one of the three".
      const std::string holder =
          xyz ? "one of the three" : CellName(step.Cells[1]) + " or " + CellName(step.Cells[2]);
      return text + ": whichever " + CellName(step.Cells[0]) + " holds, " + holder + " holds " +
             DigitText(d) + ", so it comes out of every cell that sees " +
             (xyz ? "all three" : "both") + ": " + CellsOfEliminations(step) + ".";
    }
    case Technique::UniqueRectangle:
      // Cells[3] is the corner that keeps the rectangle open, so it is named apart from the other
      // three.
      return Capitalised(CellsText({step.Cells[0], step.Cells[1], step.Cells[2]})) + " hold only " +
             DigitsText(step.Digits) + "; if " + CellName(step.Cells[3]) +
             " held only those too, the four cells could swap them and the puzzle would have "
             "two solutions, so " +
             elims + ".";
    case Technique::SimpleColouring: {
      const auto split = static_cast<std::size_t>(step.Split);
      const std::size_t size = step.Chain.size();
      // "both" for two cells, "all" for any other count.
      const auto every = [](std::size_t count) { return count == 2 ? " both " : " all "; };
      std::string text = "Linking the houses where " + DigitText(d) +
                         " can go in only two cells, either " + ColourText(step, 0, split) +
                         every(split) + "hold it, or " + ColourText(step, split, size) +
                         every(size - split) + "do";
      // `wrap` holds only when there is at least one elimination and every eliminated cell lies in
      // the chain. Then one colour rules itself out; otherwise each eliminated cell sees both
      // colours.
      bool wrap = !step.Eliminations.empty();
      for (const Candidate& e : step.Eliminations) {
        bool coloured = false;
        for (const Candidate& c : step.Chain) coloured = coloured || c.Cell == e.Cell;
        wrap = wrap && coloured;
      }
      if (wrap) {
        // The eliminated colour is the one whose cells see each other.
        bool first = false;
        for (std::size_t k = 0; k < split; ++k) {
          first = first || step.Chain[k].Cell == step.Eliminations.front().Cell;
        }
        const std::string pair =
            first ? CellsSeeingEachOther(step, 0, split) : CellsSeeingEachOther(step, split, size);
        return text + "; " + pair + " are both in the " + (first ? "first" : "second") +
               " set and see each other, so that set cannot hold " + DigitText(d) + ": " + elims +
               ".";
      }
      for (std::size_t k = 0; k < step.Eliminations.size(); ++k) {
        const int t = step.Eliminations[k].Cell;
        // The first cell follows "; " and each later one ", and ", so the reasons read as one
        // clause list.
        text += k == 0 ? "; " : ", and ";
        text += CellName(t) + " sees " + ColouredCellSeeing(step, t, 0, split) +
                " of the first set and " + ColouredCellSeeing(step, t, split, size) +
                " of the second";
      }
      return text + (step.Eliminations.size() == 1 ? ", so it" : ", so they") + " cannot hold " +
             DigitText(d) + ": " + elims + ".";
    }
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain: {
      // The chain starts with "if the first is not its digit" and ends holding the last, so one of
      // the two ends holds.
      const Candidate first = step.Chain.front();
      const Candidate last = step.Chain.back();
      return Capitalised(ChainText(step)) + "; so " + CellName(first.Cell) + " is " +
             DigitText(first.Digit) + " or " + CellName(last.Cell) + " is " +
             DigitText(last.Digit) + ", and " + elims + ".";
    }
    case Technique::Trial:
      // With no chain, the trial is the plain one: the step's first placement, in that cell, is
      // the digit that works.
      if (!step.Chain.empty()) return TrialText(step);
      return "No step of logic is left here: trying the candidates of " +
             CellName(step.Placements[0].Cell) + " shows that only " +
             DigitText(step.Placements[0].Digit) + " works.";
  }
  // Reached only for a Kind outside the enumerators listed.
  return {};
}

// Where the step is, for its brief: a house, a digit or a cell.
std::string WhereOf(const Step& step) {
  // Single-digit techniques are located by their digit. The default, the house-based techniques,
  // by House.
  switch (step.Kind) {
    case Technique::NakedSingle:
      return Capitalised(CellName(step.Placements[0].Cell));
    case Technique::Trial:
      return Capitalised(CellName(step.Cells.front()));
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::SimpleColouring:
    case Technique::XChain:
      return "Digit " + DigitText(LowestDigit(step.Digits));
    case Technique::XYWing:
    case Technique::XYZWing:
    case Technique::UniqueRectangle:
      return Capitalised(CellName(step.Cells.front()));
    case Technique::XYChain:
    case Technique::AlternatingChain:
      return Capitalised(CellName(step.Chain.front().Cell));
    default:
      return Capitalised(HouseName(step.House));
  }
}

// The technique with its article, "a hidden single", "an X-Wing"; locked candidates as a pair or
// a triple, as many cells as the box or line holds the digit in.
std::string NamedTechnique(const Step& step) {
  // Locked candidates are named by their cell count: three cells give "triple", any other count
  // "pair".
  std::string technique(TechniqueName(step.Kind));
  if (step.Kind == Technique::PointingCandidates || step.Kind == Technique::ClaimingCandidates) {
    technique =
        std::string(step.Kind == Technique::PointingCandidates ? "pointing " : "claiming ") +
        (step.Cells.size() == 3 ? "triple" : "pair");
  }
  const char first = technique.empty() ? ' ' : technique[0];
  // Only lowercase vowels and a capital X take "an", so "an X-Wing" reads right. An empty name
  // checks ' ' and gets "a ".
  const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'X';
  return (vowel ? "an " : "a ") + technique;
}

}  // namespace

std::string CellName(int t) {
  // Row and column are counted from 0, so row 3, column 5 reads "row 4, column 6".
  return "row " + std::to_string(CellRow(t) + 1) + ", column " + std::to_string(CellColumn(t) + 1);
}

// Houses 0–8 read as rows. Those past the column test are offset by 9, and boxes by 18: h = 22
// gives "box 5".
std::string HouseName(int h) {
  if (IsRowHouse(h)) return "row " + std::to_string(h + 1);
  if (IsColumnHouse(h)) return "column " + std::to_string(h - 9 + 1);
  return "box " + std::to_string(h - 18 + 1);
}

std::string DescribeStep(const Step& step) { return Sentence(step); }

std::string BriefOfStep(const Step& step) { return WhereOf(step) + ": " + NamedTechnique(step); }

// An X-chain has one candidate per cell, so its length counts cells. An XY-chain has two
// candidates per cell, so ten candidates read "of 5 cells". An alternating chain is counted in
// candidates.
std::string SummaryOfStep(const Step& step) {
  std::string what = NamedTechnique(step);
  const std::size_t length = step.Chain.size();
  switch (step.Kind) {
    case Technique::XChain:
      what += " of " + std::to_string(length) + " cells";
      break;
    case Technique::XYChain:
      what += " of " + std::to_string(length / 2) + " cells";
      break;
    case Technique::AlternatingChain:
      what += " of " + std::to_string(length) + " candidates";
      break;
    case Technique::Trial:
      what += " on " + CellName(step.Cells.front());
      break;
    default:
      break;
  }
  std::string effect;
  // A placement takes precedence. Up to three eliminations are spelled out; more are counted. Five
  // of digit 4 in five cells give "4 comes out of 5 cells"; five eliminations of 2 and 7 over
  // three cells give "5 candidates come out of 3 cells".
  if (!step.Placements.empty()) {
    effect = CellName(step.Placements[0].Cell) + " is " + DigitText(step.Placements[0].Digit);
  } else if (step.Eliminations.size() <= 3) {
    effect = EliminationsText(step);
  } else {
    DigitSet digits = 0;
    std::vector<int> cells;
    for (const Candidate& e : step.Eliminations) {
      digits |= DigitBit(e.Digit);
      bool seen = false;
      for (const int t : cells) seen = seen || t == e.Cell;
      if (!seen) cells.push_back(e.Cell);
    }
    const std::string where = std::to_string(cells.size()) + " cells";
    effect = DigitCount(digits) == 1
                 ? DigitsText(digits) + " comes out of " + where
                 : std::to_string(step.Eliminations.size()) + " candidates come out of " + where;
  }
  // Capitalising the article turns "an XY-chain" into "An XY-chain".
  return Capitalised(what) + ": " + effect;
}

}  // namespace gridon
