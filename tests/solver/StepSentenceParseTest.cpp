// Every sentence form read back: the cells, houses and digits a sentence names are the step's,
// over the shipped library and the hard puzzles whose paths use every technique.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "HardPuzzles.h"
#include "ShippedPuzzles.h"
#include "solver/SolvingPath.h"
#include "solver/StepWording.h"

namespace gridon {
namespace {

// A cell's name, capitalised where it starts a sentence.
const std::string kCell = R"([Rr]ow ([1-9]), column ([1-9]))";
// The house pattern has two groups, kind and number. Only "row" may be capitalised, and HouseFrom
// reads any kind other than row or column as a box.
const std::string kHouse = R"(([Rr]ow|column|box) ([1-9]))";

// `at` is the index of the row group, and the column group follows it. Because kCell has two
// groups, every group after a cell in a pattern shifts by two. "row 4, column 6" gives CellAt(5,
// 3).
int CellFrom(const std::smatch& m, std::size_t at) {
  return CellAt(std::stoi(m[at + 1]) - 1, std::stoi(m[at]) - 1);
}
// Group `at` holds the kind and group `at + 1` holds the one-based number.
int HouseFrom(const std::smatch& m, std::size_t at) {
  const int n = std::stoi(m[at + 1]) - 1;
  return m[at] == "row" || m[at] == "Row" ? RowHouse(n)
         : m[at] == "column"              ? ColumnHouse(n)
                                          : BoxHouse(n);
}

// Every cell named in the text, in order.
std::vector<int> CellsIn(const std::string& text) {
  // A static regex is compiled once and shared by every call.
  static const std::regex cell(kCell);
  std::vector<int> cells;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), cell); it != std::sregex_iterator();
       ++it) {
    // Within a match of kCell alone, the row is group 1.
    cells.push_back(CellFrom(*it, 1));
  }
  return cells;
}

// "2, 5 and 9", "2 or 7": the digits of a list.
DigitSet DigitsIn(const std::string& text) {
  // Every digit character counts, so only a bare digit list may be passed in; cell names would add
  // their row and column numbers. Repeated digits collapse into the set.
  DigitSet digits = 0;
  for (const char c : text) {
    if (c >= '1' && c <= '9') digits |= DigitBit(c - '0');
  }
  return digits;
}

// "rows 2 and 7", "column 3": the houses of a list.
std::vector<int> HousesIn(const std::string& text) {
  // The kind is taken from how the list starts: "row"/"rows" gives 0 to 8, "column"/"columns"
  // gives 9 to 17, and anything else gives 18 to 26. "columns 3 and 8" gives {11, 16}. These
  // numbers are compared directly with step.Houses.
  const int base = text.rfind("row", 0) == 0 ? 0 : text.rfind("column", 0) == 0 ? 9 : 18;
  std::vector<int> houses;
  for (const char c : text) {
    if (c >= '1' && c <= '9') houses.push_back(base + c - '1');
  }
  return houses;
}

// The key cell*10+digit orders candidates by cell and then by digit, since digits run from 1 to 9.
// This lets lists be compared whatever order the sentence named them in.
std::vector<Candidate> Sorted(std::vector<Candidate> list) {
  std::sort(list.begin(), list.end(),
            [](Candidate a, Candidate b) { return a.Cell * 10 + a.Digit < b.Cell * 10 + b.Digit; });
  return list;
}

// One candidate per cell, all with digit d, kept in the given cell order.
std::vector<Candidate> Each(const std::vector<int>& cells, int d) {
  std::vector<Candidate> list;
  for (const int t : cells)
    list.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)});
  return list;
}

// "4 comes out of A and B; 2 and 9 come out of C".
std::vector<Candidate> EliminationsIn(const std::string& text) {
  // Each group is a digit list, then "comes"/"come out of", then every cell up to the next "; ".
  // Cells and digits are crossed: "4 comes out of A and B; 2 and 9 come out of C" gives 4A, 4B, 2C
  // and 9C.
  static const std::regex group(R"(([1-9](?:(?:, | and )[1-9])*) comes? out of ((?:(?!; ).)*))");
  std::vector<Candidate> list;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), group);
       it != std::sregex_iterator(); ++it) {
    const DigitSet digits = DigitsIn((*it)[1]);
    for (const int t : CellsIn((*it)[2])) {
      for (int d = 1; d <= 9; ++d) {
        if ((digits & DigitBit(d)) != 0) {
          list.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)});
        }
      }
    }
  }
  return list;
}

// The whole sentence must match. A mismatch is reported with the sentence as a non-fatal failure.
std::smatch Match(const std::string& sentence, const std::string& pattern) {
  std::smatch m;
  EXPECT_TRUE(std::regex_match(sentence, m, std::regex(pattern))) << sentence;
  return m;
}

// A chain's links read back: "if A is not 1, then it is 2 (why), so B is not 2 (why), ...".
void CheckChain(const Step& step, const std::string& links) {
  // The groups are 1 and 2 for an optional cell, 3 for " not", 4 for the digit and 5 for the
  // reason in brackets.
  static const std::regex link("(?:" + kCell + "|it) is( not)? ([1-9])(?: \\(([^)]*)\\))?");
  std::vector<Candidate> chain;
  std::vector<std::string> reasons;
  // `last` holds the previous link's cell, which is what "it" refers to.
  int last = -1;
  for (auto it = std::sregex_iterator(links.begin(), links.end(), link);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const int t = m[1].matched ? CellFrom(m, 1) : last;
    // Links alternate "is not" and "is", starting with "not" ("if A is not 1, then it is 2"), so "
    // not" must appear exactly at even positions.
    EXPECT_EQ(m[3].matched, chain.size() % 2 == 0) << links;
    chain.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(std::stoi(m[4]))});
    // The first link has no reason. reasons[k] explains the step from Chain[k] to Chain[k + 1], so
    // it lines up with LinkHouses[k].
    if (!chain.empty() && chain.size() > 1) reasons.push_back(m[5]);
    last = t;
  }
  // ASSERT stops the check here on a mismatch, so the indexing of step.Chain and LinkHouses below
  // stays in range.
  ASSERT_EQ(chain, step.Chain) << links;
  for (std::size_t k = 0; k < reasons.size(); ++k) {
    const int h = step.LinkHouses[k];
    const std::string digit = std::to_string(step.Chain[k + 1].Digit);
    std::string expected;
    // An even k goes from "not" to "is": the cell's only other candidate (house -1) or the only
    // other place in a house. An odd k goes from "is" to the next "not" and names the house
    // holding the digit once. An odd k with no house expects no reason text, since an unmatched
    // group reads as empty.
    if (k % 2 == 0) {
      expected = h < 0 ? "the cell's only other candidate"
                       : "the only other place for " + digit + " in " + HouseName(h);
    } else if (h >= 0) {
      expected = HouseName(h) + " holds " + digit + " once";
    }
    EXPECT_EQ(reasons[k], expected) << links;
    // The reason is true of the two candidates it joins.
    if (h >= 0) {
      const auto houses = HousesOf(step.Chain[k].Cell);
      const auto other = HousesOf(step.Chain[k + 1].Cell);
      EXPECT_NE(std::find(houses.begin(), houses.end(), h), houses.end());
      EXPECT_NE(std::find(other.begin(), other.end(), h), other.end());
    } else {
      EXPECT_EQ(step.Chain[k].Cell, step.Chain[k + 1].Cell);
    }
  }
}

void CheckColouring(const Step& step, const std::string& sentence) {
  const std::smatch m =
      Match(sentence,
            "Linking the houses where ([1-9]) can go in only two cells, either (.*?) "
            "(?:both|all) hold it, or (.*?) (?:both|all) do; (.*)");
  // step.Chain lists the first set's cells followed by the second's, and step.Split is the count
  // in the first set.
  const std::vector<int> first = CellsIn(m[2]);
  const std::vector<int> second = CellsIn(m[3]);
  const auto split = static_cast<std::size_t>(step.Split);
  ASSERT_EQ(first.size(), split);
  ASSERT_EQ(first.size() + second.size(), step.Chain.size());
  for (std::size_t k = 0; k < step.Chain.size(); ++k) {
    EXPECT_EQ(step.Chain[k].Cell, k < split ? first[k] : second[k - split]);
  }
  const std::string rest = m[4];
  const int d = std::stoi(m[1]);
  const auto in = [](const std::vector<int>& cells, int t) {
    return std::find(cells.begin(), cells.end(), t) != cells.end();
  };
  // The sentence ends in one of two ways. A wrap has two cells of one set seeing each other, so
  // the digit leaves every cell of that set. A trap has outside cells that each see both sets.
  std::smatch wrap;
  if (std::regex_match(rest, wrap,
                       std::regex(kCell + " and " + kCell +
                                  " are both in the (first|second) set and see each other, so "
                                  "that set cannot hold ([1-9]): (.*)\\."))) {
    // The groups are 1 to 4 for the two cells, 5 for which set, 6 for the digit and 7 for the
    // eliminations, which must be exactly that set's cells with d.
    const std::vector<int>& set = wrap[5] == "first" ? first : second;
    EXPECT_TRUE(in(set, CellFrom(wrap, 1)) && in(set, CellFrom(wrap, 3))) << sentence;
    EXPECT_TRUE(Sees(CellFrom(wrap, 1), CellFrom(wrap, 3))) << sentence;
    EXPECT_EQ(Sorted(EliminationsIn(wrap[7])), Sorted(Each(set, d))) << sentence;
    return;
  }
  // The groups are 1 for the "sees" clauses, 2 for the digit and 3 for the eliminations.
  const std::smatch trap = Match(rest, "(.*), so (?:it|they) cannot hold ([1-9]): (.*)\\.");
  // The groups are 1 and 2 for the seeing cell, 3 and 4 for its first-set cell, and 5 and 6 for
  // its second-set cell.
  static const std::regex sees(kCell + " sees " + kCell + " of the first set and " + kCell +
                               " of the second");
  const std::string seeing = trap[1];
  std::vector<int> cells;
  for (auto it = std::sregex_iterator(seeing.begin(), seeing.end(), sees);
       it != std::sregex_iterator(); ++it) {
    const int t = CellFrom(*it, 1);
    cells.push_back(t);
    EXPECT_TRUE(in(first, CellFrom(*it, 3)) && Sees(t, CellFrom(*it, 3))) << sentence;
    EXPECT_TRUE(in(second, CellFrom(*it, 5)) && Sees(t, CellFrom(*it, 5))) << sentence;
  }
  // The seeing cells and the listed eliminations must each equal the step's eliminations.
  EXPECT_EQ(Sorted(Each(cells, d)), Sorted(step.Eliminations)) << sentence;
  EXPECT_EQ(Sorted(EliminationsIn(trap[3])), Sorted(step.Eliminations)) << sentence;
}

// The groups are 1 and 2 for the assumed cell, 3 for its digit, 4 for the forced chain, 5 to 7 for
// a house clash and its digit, 8 and 9 for a cell clash, 10 and 11 for the conclusion cell, 12 for
// " not" and 13 for the digit.
void CheckTrial(const Step& step, const std::string& sentence) {
  const std::smatch m =
      Match(sentence, "If " + kCell + " were ([1-9]), then (.*?)(?:" + kHouse +
                          " would have no place for ([1-9])|" + kCell +
                          " would have no candidate left), so " + kCell + " is( not)? ([1-9])\\.");
  // The chain starts with the assumed candidate, and each forced consequence is appended after it.
  std::vector<Candidate> chain = {
      {static_cast<std::int8_t>(CellFrom(m, 1)), static_cast<std::int8_t>(std::stoi(m[3]))}};
  // "its only candidate" leaves the house groups unmatched and is recorded as -1, the same
  // within-cell marker that CheckChain reads from LinkHouses.
  static const std::regex forced(kCell +
                                 " would be ([1-9]) \\((?:its only candidate|the only "
                                 "place for [1-9] in " +
                                 kHouse + ")\\)");
  const std::string middle = m[4];
  std::vector<int> houses;
  for (auto it = std::sregex_iterator(middle.begin(), middle.end(), forced);
       it != std::sregex_iterator(); ++it) {
    chain.push_back({static_cast<std::int8_t>(CellFrom(*it, 1)),
                     static_cast<std::int8_t>(std::stoi((*it)[3]))});
    houses.push_back((*it)[4].matched ? HouseFrom(*it, 4) : -1);
  }
  EXPECT_EQ(chain, step.Chain) << sentence;
  EXPECT_EQ(houses, step.LinkHouses) << sentence;
  // The contradiction is either a house with no place for a digit or a cell with no candidate
  // left.
  if (m[5].matched) {
    EXPECT_EQ(HouseFrom(m, 5), step.ClashHouse) << sentence;
    EXPECT_EQ(std::stoi(m[7]), step.ClashDigit) << sentence;
  } else {
    EXPECT_EQ(CellFrom(m, 8), step.ClashCell) << sentence;
  }
  EXPECT_EQ(CellFrom(m, 10), step.Cells[0]);
  const int d = std::stoi(m[13]);
  // With " not", the step removes d from Cells[0]; otherwise it places d there.
  if (m[12].matched) {
    EXPECT_EQ(step.Eliminations, Each({step.Cells[0]}, d)) << sentence;
  } else {
    EXPECT_EQ(step.Placements, Each({step.Cells[0]}, d)) << sentence;
  }
}

// Reads the step's sentence back and checks what it names against the step.
void CheckSentence(const Step& step) {
  // SCOPED_TRACE attaches the sentence to every failure reported inside this function.
  const std::string s = DescribeStep(step);
  SCOPED_TRACE(s);
  const std::vector<Candidate> elims = Sorted(step.Eliminations);
  // d is the step's lowest digit, or 0 when Digits is empty; it serves the kinds that act on a
  // single digit.
  const int d = step.Digits != 0 ? LowestDigit(step.Digits) : 0;
  switch (step.Kind) {
    case Technique::FullHouse: {
      // The groups are 1 and 2 for the cell, 3 and 4 for the house, and 5 for the digit.
      const std::smatch m =
          Match(s, kCell + " is the last empty cell of " + kHouse + ", so it holds ([1-9])\\.");
      EXPECT_EQ(Each({CellFrom(m, 1)}, std::stoi(m[5])), step.Placements);
      EXPECT_EQ(HouseFrom(m, 3), step.House);
      break;
    }
    case Technique::HiddenSingle: {
      // The groups are 1 and 2 for the house, 3 for the digit, and 4 and 5 for the cell.
      const std::smatch m = Match(s, "In " + kHouse + ", ([1-9]) can go only in " + kCell + "\\.");
      EXPECT_EQ(HouseFrom(m, 1), step.House);
      EXPECT_EQ(Each({CellFrom(m, 4)}, std::stoi(m[3])), step.Placements);
      break;
    }
    case Technique::NakedSingle: {
      const std::smatch m = Match(s, kCell + " can hold only ([1-9])\\.");
      EXPECT_EQ(Each({CellFrom(m, 1)}, std::stoi(m[3])), step.Placements);
      break;
    }
    case Technique::PointingCandidates:
    case Technique::ClaimingCandidates: {
      // The groups are 1 and 2 for the house that confines the digit, 3 for the digit, 4 to 7 for
      // the line named twice, and 8 for the cells. Both namings of the line must be Houses[0].
      const std::smatch m =
          Match(s, "In " + kHouse + ", ([1-9]) can go only in " + kHouse +
                       ", so it comes out of the rest of " + kHouse + ": (.*)\\.");
      EXPECT_EQ(HouseFrom(m, 1), step.House);
      EXPECT_EQ(std::stoi(m[3]), d);
      EXPECT_EQ(HouseFrom(m, 4), step.Houses[0]);
      EXPECT_EQ(HouseFrom(m, 6), step.Houses[0]);
      EXPECT_EQ(Sorted(Each(CellsIn(m[8]), d)), elims);
      break;
    }
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad: {
      // The cells are compared in order, the digits as a set, and the eliminations after sorting.
      const std::smatch m = Match(s,
                                  "(.*) hold only the digits (.*) between them, so those digits "
                                  "come out of the other cells of " +
                                      kHouse + ": (.*)\\.");
      EXPECT_EQ(CellsIn(m[1]), step.Cells);
      EXPECT_EQ(DigitsIn(m[2]), step.Digits);
      EXPECT_EQ(HouseFrom(m, 3), step.House);
      EXPECT_EQ(Sorted(EliminationsIn(m[5])), elims);
      break;
    }
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad: {
      const std::smatch m = Match(s, "In " + kHouse +
                                         ", the digits (.*) can go only in (.*), so "
                                         "those cells hold nothing else: (.*)\\.");
      EXPECT_EQ(HouseFrom(m, 1), step.House);
      EXPECT_EQ(DigitsIn(m[3]), step.Digits);
      EXPECT_EQ(CellsIn(m[4]), step.Cells);
      EXPECT_EQ(Sorted(EliminationsIn(m[5])), elims);
      break;
    }
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish: {
      // step.Houses holds the base houses followed by the cover houses. "In rows 2 and 7 ...
      // columns 3 and 8" gives {1, 6, 11, 16}.
      const std::smatch m = Match(s,
                                  "In (.*), the digit ([1-9]) can go only in (.*), so it comes "
                                  "out of the rest of (.*): (.*)\\.");
      std::vector<int> houses = HousesIn(m[1]);
      const std::vector<int> cover = HousesIn(m[3]);
      EXPECT_EQ(HousesIn(m[4]), cover);
      houses.insert(houses.end(), cover.begin(), cover.end());
      EXPECT_EQ(houses, step.Houses);
      EXPECT_EQ(std::stoi(m[2]), d);
      EXPECT_EQ(Sorted(Each(CellsIn(m[5]), d)), elims);
      break;
    }
    case Technique::Skyscraper:
    case Technique::TwoStringKite: {
      // The groups are 1 and 2 and then 5 and 6 for the two houses, 3 for the digit, 4 and 7 for
      // each house's cells, 8 for the pair that cannot both hold the digit, 9 for the ends and 10
      // for the eliminations. Cells[1] and Cells[2] form the pair, and Cells[0] and Cells[3] are
      // the ends.
      const std::smatch m =
          Match(s, "In " + kHouse + ", the digit ([1-9]) can go only in (.*), and in " + kHouse +
                       " only in (.*); (.*) cannot both hold it, so (.*) does: (.*)\\.");
      EXPECT_EQ(std::vector<int>({HouseFrom(m, 1), HouseFrom(m, 5)}), step.Houses);
      std::vector<int> cells = CellsIn(m[4]);
      const std::vector<int> more = CellsIn(m[7]);
      cells.insert(cells.end(), more.begin(), more.end());
      EXPECT_EQ(cells, step.Cells);
      EXPECT_EQ(CellsIn(m[8]), std::vector<int>({step.Cells[1], step.Cells[2]}));
      EXPECT_EQ(CellsIn(m[9]), std::vector<int>({step.Cells[0], step.Cells[3]}));
      EXPECT_EQ(Sorted(EliminationsIn(m[10])), elims);
      break;
    }
    case Technique::XYWing:
    case Technique::XYZWing: {
      // The groups are 1 for the cell descriptions, 2 and 3 for the pivot, 4 for the other cells,
      // 5 for the digit and 6 for the eliminations.
      const std::smatch m = Match(s, "(.*): whichever " + kCell +
                                         " holds, (.*) holds ([1-9]), so it comes out of every "
                                         "cell that sees (?:both|all three): (.*)\\.");
      // Only the first description says "can hold": "Row 5, column 5 can hold only 1 or 2, row 5,
      // column 1 only 1 or 3".
      static const std::regex part(kCell + " (?:can hold )?only ([1-9](?:(?:, | or )[1-9])*)");
      const std::string parts = m[1];
      std::vector<int> cells;
      std::vector<DigitSet> digits;
      for (auto it = std::sregex_iterator(parts.begin(), parts.end(), part);
           it != std::sregex_iterator(); ++it) {
        cells.push_back(CellFrom(*it, 1));
        digits.push_back(DigitsIn((*it)[3]));
      }
      EXPECT_EQ(cells, step.Cells);
      EXPECT_EQ(digits, step.CellDigits);
      // The pivot named after "whichever" must be the first cell.
      EXPECT_EQ(CellFrom(m, 2), step.Cells[0]);
      EXPECT_EQ(std::stoi(m[5]), d);
      EXPECT_EQ(Sorted(Each(CellsIn(m[6]), d)), elims);
      break;
    }
    case Technique::UniqueRectangle: {
      // The three cells with only the pair come first, and the fourth cell is appended last,
      // matching step.Cells.
      const std::smatch m = Match(s, "(.*) hold only ([1-9]) and ([1-9]); if " + kCell +
                                         " held only those too, the four cells could swap them "
                                         "and the puzzle would have two solutions, so (.*)\\.");
      std::vector<int> cells = CellsIn(m[1]);
      cells.push_back(CellFrom(m, 4));
      EXPECT_EQ(cells, step.Cells);
      EXPECT_EQ(DigitBit(std::stoi(m[2])) | DigitBit(std::stoi(m[3])), step.Digits);
      EXPECT_EQ(Sorted(EliminationsIn(m[6])), elims);
      break;
    }
    case Technique::SimpleColouring:
      CheckColouring(step, s);
      break;
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::AlternatingChain: {
      // The groups are 1 for the links, 2 to 4 for the first end and its digit, 5 to 7 for the
      // last end and its digit, and 8 for the eliminations.
      const std::smatch m =
          Match(s, "If (.*); so " + kCell + " is ([1-9]) or " + kCell + " is ([1-9]), and (.*)\\.");
      CheckChain(step, m[1]);
      EXPECT_EQ(Each({CellFrom(m, 2)}, std::stoi(m[4])), std::vector{step.Chain.front()});
      EXPECT_EQ(Each({CellFrom(m, 5)}, std::stoi(m[7])), std::vector{step.Chain.back()});
      EXPECT_EQ(Sorted(EliminationsIn(m[8])), elims);
      break;
    }
    case Technique::Trial:
      CheckTrial(step, s);
      break;
  }
}

// Walks the puzzle's path and reads back its sentences; singles only when asked.
std::array<int, kTechniqueCount> CheckPath(const std::string& line, bool singles) {
  // Every step is counted, including the ones whose sentence is not read back.
  std::array<int, kTechniqueCount> seen{};
  const StepWatcher check = [&](const SolverGrid&, const Step& step) {
    ++seen[static_cast<std::size_t>(step.Kind)];
    // Steps at Level::Easy are read back only when `singles` is set, and harder kinds are always
    // read back.
    if (singles || LevelOf(step.Kind) > Level::Easy) CheckSentence(step);
  };
  // The walk starts from the line's givens and follows its solution, calling `check` once per
  // step.
  WalkSolvingPath(GridFromDigits(GivensOfLine(line)), SolutionOfLine(line), &check);
  return seen;
}

// The counts are summed over all hard puzzles, and every technique must appear at least once, so
// this list has to keep exercising each kind.
TEST(StepSentenceParseTest, HardPuzzlesUseEveryTechniqueAndEverySentenceReadsBack) {
  std::array<int, kTechniqueCount> seen{};
  for (const std::string& line : testing::HardPuzzleLines()) {
    SCOPED_TRACE(line);
    const auto more = CheckPath(line, true);
    for (std::size_t k = 0; k < seen.size(); ++k) seen[k] += more[k];
  }
  for (int k = 0; k < kTechniqueCount; ++k) {
    EXPECT_GT(seen[static_cast<std::size_t>(k)], 0) << TechniqueName(static_cast<Technique>(k));
  }
}

// The trace numbers lines from 1, as ShippedLine does. The first failing line ends the test so
// that one wording fault does not repeat across the whole library.
TEST(StepSentenceParseTest, EverySentenceOfTheLibraryReadsBack) {
  const auto& lines = testing::ShippedLines();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    SCOPED_TRACE("line " + std::to_string(n + 1));
    // Singles are most steps and all alike: a few hundred puzzles read them all back.
    CheckPath(lines[n], n < 300);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace gridon
