// Steps in words. The techniques fill the step's fields; only this file makes sentences of them.
#include "solver/StepWording.h"

#include <cctype>
#include <vector>

#include "solver/Levels.h"

namespace gridon {
namespace {

std::string Capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

std::string DigitText(int d) { return std::string(1, static_cast<char>('0' + d)); }

// "A", "A and B", "A, B and C"; "A, B or C" with " or " for `last`.
std::string Listed(const std::vector<std::string>& items, const char* last = " and ") {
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
  std::vector<int> cells;
  for (const Candidate& e : step.Eliminations) cells.push_back(e.Cell);
  return CellsText(cells);
}

std::string ChainText(const Step& step) {
  const std::vector<Candidate>& chain = step.Chain;
  std::string text =
      "if " + CellName(chain.front().Cell) + " is not " + DigitText(chain.front().Digit);
  for (std::size_t k = 1; k < chain.size(); ++k) {
    const bool holds = k % 2 == 1;
    text += k == 1 ? ", then " : ", so ";
    text += CellName(chain[k].Cell) + (holds ? " is " : " is not ") + DigitText(chain[k].Digit);
  }
  return text;
}

std::string ColourText(const Step& step, std::size_t from, std::size_t to) {
  std::vector<int> cells;
  for (std::size_t k = from; k < to; ++k) cells.push_back(step.Chain[k].Cell);
  return CellsText(cells);
}

std::string Sentence(const Step& step) {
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
      return Capitalised(CellsText(step.Cells)) + " hold only " + DigitsText(step.Digits) +
             " between them, so those digits come out of the other cells of " +
             HouseName(step.House) + ": " + elims + ".";
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
      return "In " + HouseName(step.House) + ", " + DigitsText(step.Digits) + " can go only in " +
             CellsText(step.Cells) + ", so those cells hold nothing else: " + elims + ".";
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish: {
      const std::size_t n = step.Houses.size() / 2;
      return "In " + HousesText(step.Houses, 0, n) + ", " + DigitText(d) + " can go only in " +
             HousesText(step.Houses, n, n) + ", so it comes out of the rest of " +
             HousesText(step.Houses, n, n) + ": " + CellsOfEliminations(step) + ".";
    }
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
      return "In " + HouseName(step.Houses[0]) + ", " + DigitText(d) + " can go only in " +
             CellsText({step.Cells[0], step.Cells[1]}) + ", and in " + HouseName(step.Houses[1]) +
             " only in " + CellsText({step.Cells[2], step.Cells[3]}) + "; " +
             CellName(step.Cells[1]) + " and " + CellName(step.Cells[2]) +
             " cannot both hold it, so " + CellName(step.Cells[0]) + " or " +
             CellName(step.Cells[3]) + " does: " + elims + ".";
    case Technique::XYWing:
    case Technique::XYZWing: {
      std::string text = Capitalised(CellName(step.Cells[0])) + " can hold only " +
                         DigitsText(step.CellDigits[0], " or ");
      for (std::size_t k = 1; k < step.Cells.size(); ++k) {
        text += ", " + CellName(step.Cells[k]) + " only " + DigitsText(step.CellDigits[k], " or ");
      }
      const bool xyz = step.Kind == Technique::XYZWing;
      const std::string holder =
          xyz ? "one of the three" : CellName(step.Cells[1]) + " or " + CellName(step.Cells[2]);
      return text + ": whichever " + CellName(step.Cells[0]) + " holds, " + holder + " holds " +
             DigitText(d) + ", so it comes out of every cell that sees " +
             (xyz ? "all three" : "both") + ": " + CellsOfEliminations(step) + ".";
    }
    case Technique::UniqueRectangle:
      return Capitalised(CellsText({step.Cells[0], step.Cells[1], step.Cells[2]})) + " hold only " +
             DigitsText(step.Digits) + "; if " + CellName(step.Cells[3]) +
             " held only those too, the four cells could swap them and the puzzle would have "
             "two solutions, so " +
             elims + ".";
    case Technique::SimpleColouring: {
      const auto split = static_cast<std::size_t>(step.Split);
      const std::size_t size = step.Chain.size();
      const auto every = [](std::size_t count) { return count == 2 ? " both " : " all "; };
      std::string text = "Linking the houses where " + DigitText(d) +
                         " can go in only two cells, either " + ColourText(step, 0, split) +
                         every(split) + "hold it, or " + ColourText(step, split, size) +
                         every(size - split) + "do";
      bool wrap = !step.Eliminations.empty();
      for (const Candidate& e : step.Eliminations) {
        bool coloured = false;
        for (const Candidate& c : step.Chain) coloured = coloured || c.Cell == e.Cell;
        wrap = wrap && coloured;
      }
      text += wrap ? "; two cells of one set see each other, so that set cannot hold it: "
                   : "; cells that see both sets cannot hold it: ";
      return text + elims + ".";
    }
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain: {
      const Candidate first = step.Chain.front();
      const Candidate last = step.Chain.back();
      return Capitalised(ChainText(step)) + "; so " + CellName(first.Cell) + " is " +
             DigitText(first.Digit) + " or " + CellName(last.Cell) + " is " +
             DigitText(last.Digit) + ", and " + elims + ".";
    }
    case Technique::Trial:
      return "No step of logic is left here: trying the candidates of " +
             CellName(step.Placements[0].Cell) + " shows that only " +
             DigitText(step.Placements[0].Digit) + " works.";
  }
  return {};
}

// Where the step is, for its brief: a house, a digit or a cell.
std::string WhereOf(const Step& step) {
  switch (step.Kind) {
    case Technique::NakedSingle:
    case Technique::Trial:
      return Capitalised(CellName(step.Placements[0].Cell));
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

}  // namespace

std::string CellName(int t) {
  return "row " + std::to_string(CellRow(t) + 1) + ", column " + std::to_string(CellColumn(t) + 1);
}

std::string HouseName(int h) {
  if (IsRowHouse(h)) return "row " + std::to_string(h + 1);
  if (IsColumnHouse(h)) return "column " + std::to_string(h - 9 + 1);
  return "box " + std::to_string(h - 18 + 1);
}

std::string DescribeStep(const Step& step) { return Sentence(step); }

std::string BriefOfStep(const Step& step) {
  const std::string_view name = TechniqueName(step.Kind);
  std::string technique(name);
  if (step.Kind == Technique::PointingCandidates || step.Kind == Technique::ClaimingCandidates) {
    // A pointing pair or triple, as many cells as the box or line holds the digit in.
    const std::size_t cells = step.Cells.size();
    technique =
        std::string(step.Kind == Technique::PointingCandidates ? "pointing " : "claiming ") +
        (cells == 3 ? "triple" : "pair");
  }
  const char first = technique.empty() ? ' ' : technique[0];
  const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'X';
  return WhereOf(step) + ": " + (vowel ? "an " : "a ") + technique;
}

}  // namespace gridon
