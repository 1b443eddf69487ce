// The techniques explained for players. Each example position was taken from a solving path
// of our own puzzles where that technique came first; a test holds each to it.
#include "solver/TechniqueGuide.h"

#include <array>

namespace gridon {
namespace {

// One page per technique in ladder order: the technique, the player's text, an 81-character board
// read row by row, and the struck candidates at five characters each. Only the Jellyfish page
// strikes any, so every other example shows exactly the candidates its digits leave. PageOf
// indexes this table by the technique's value, so each page must sit at the position of its
// Technique value.
constexpr std::array<TechniquePage, kTechniqueCount> kPages = {{
    {Technique::FullHouse,
     "When a row, column or box has one empty cell left, that cell takes the one digit the house "
     "is missing. It is the first thing to look for, and the easiest.",
     "4975132686812475392536984177183269545421896739.6754..11...6239..6.9.1........5.8.", ""},
    {Technique::HiddenSingle,
     "Pick a digit and a house (a row, column or box). When every empty cell of the house but one "
     "sees the digit already, the digit goes in that one. Scanning box by box is usually quickest.",
     "...68...5..753.........7.......2.5.98..1..47..3...58.........9...6394.17..4.1....", ""},
    {Technique::NakedSingle,
     "When the digits in a cell's row, column and box rule out all but one digit, the cell holds "
     "that one. Pencil marks make these easy to see.",
     "...7...5.....4.6.7....8.14...4.98...6....4.....3..241.9....6581.56..17.3..1..7.64", ""},
    {Technique::PointingCandidates,
     "When a digit's places in a box all lie in one row or column, the box's digit is in that "
     "line. It then comes out of the rest of the line, outside the box. Two places make a pointing "
     "pair, three a pointing triple.",
     "4.58..761.6.17.854718654329846231597327985146159467283.743.86155817469326..51.478", ""},
    {Technique::ClaimingCandidates,
     "When a digit's places in a row or column all lie in one box, the line's digit is in that "
     "box. It then comes out of the box's other cells. Two places make a claiming pair, three a "
     "claiming triple.",
     "614387259895421673237695148769542831.81739.623.216879...6..3.87.738.692...8.74316", ""},
    {Technique::NakedPair,
     "Two cells of a house that hold only the same two digits take those two between them, one "
     "each. So the two digits come out of every other cell of the house.",
     "72.398.14814256397.93174...382615479.79842.3..4.739...461983752257461983938527146", ""},
    {Technique::HiddenPair,
     "When two digits of a house can go only in the same two cells, those cells hold those two "
     "digits. Every other candidate comes out of the two cells.",
     "139782465625143...784659312913.2.6..2.7.3.1..5.8.1..23892364571371295846456871239", ""},
    {Technique::NakedTriple,
     "Three cells of a house with only three digits between them hold those three, though each "
     "cell need not hold all of them. The three digits come out of the house's other cells.",
     "428531976136789452759246.8.271..4.9.56439..2.89312..646159732483874.2.19942.1..3.", ""},
    {Technique::HiddenTriple,
     "When three digits of a house can go only in the same three cells, those cells hold the three "
     "digits. Their other candidates come out.",
     "82.4513.653.867...61.92358.362149.5.7812356..9456782..1785964..253714.6.496382..5", ""},
    {Technique::NakedQuad,
     "Four cells of a house with only four digits between them hold those four. The four digits "
     "come out of the house's other cells.",
     "...5.3691....9..75.......28493..52.7671..9583582.379.4...9.6132...7..856..635.749", ""},
    {Technique::HiddenQuad,
     "When four digits of a house can go only in the same four cells, those cells hold the four "
     "digits and nothing else. It shows only in a house with many empty cells.",
     "685...192...561783731928456...8..619.....6327.....2845349...268...234971217689534", ""},
    {Technique::XWing,
     "When a digit has only two places in each of two rows, in the same two columns, the two rows "
     "hold it at opposite corners of that rectangle. Each of the two columns then has the digit in "
     "one of those rows, so it comes out of the rest of both columns. The same holds with rows and "
     "columns swapped.",
     "783945612916283457254617389.714.25..569831274.4275...16983741254251.87.313752..4.", ""},
    {Technique::Skyscraper,
     "Two rows each hold a digit in only two places, and one place of each lies in the same "
     "column. Those two cannot both hold the digit, so one of the two other ends does, and a cell "
     "that sees both of those ends cannot hold it. It works with two columns too.",
     "2.3.4658.47835169265.82.34.9421738561865927347354681295..23.46836..84215824615973", ""},
    {Technique::TwoStringKite,
     "A row and a column each hold a digit in only two places, and one place of each lies in the "
     "same box. Those two cannot both hold the digit, so one of the two far ends does, and a cell "
     "that sees both far ends cannot hold it.",
     ".59681.4.41.3.59863864.91.5675234819823197564194568....4195.6.896.84..51538716492", ""},
    {Technique::XYWing,
     "A pivot cell holds only x or y, and sees a cell holding only x or z and another holding only "
     "y or z. Whichever the pivot holds, one of those two holds z, so z comes out of every cell "
     "that sees both.",
     "1...49637.46.835199.3.61428312498756.9.376142467125893..4952361..1637984639814275", ""},
    {Technique::XYZWing,
     "Like an XY-Wing, but the pivot may hold x, y or z. Whichever it holds, one of the three "
     "cells holds z, so z comes out of every cell that sees all three.",
     "..7.2496592..61473.4..79281394782156762195834...436792.7.2583492896435174..917628", ""},
    {Technique::UniqueRectangle,
     "Four cells at the corners of a rectangle in two rows, two columns and two boxes could swap "
     "two digits if all four held only those two, and the puzzle would have two solutions. Every "
     "puzzle here has one, so when three corners hold only the pair, the pair comes out of the "
     "fourth.",
     "..751..26..236....6.592...8256471893798632451143895672364259187821743.6.579186234", ""},
    {Technique::Swordfish,
     "An X-Wing on three lines: a digit's places in three rows lie in only three columns. The "
     "three rows take the digit's places in those columns, so it comes out of the rest of the "
     "three columns.",
     "9.7.2834138147.9.24.231978..792.1.3413..94.2724873..19.941.72.3.2.94317.713.5249.", ""},
    {Technique::SimpleColouring,
     "Follow one digit through the houses where it has only two places, giving the two places of "
     "each opposite colours: one colour holds the digit everywhere. When two cells of one colour "
     "see each other, that colour is wrong; a cell that sees both colours cannot hold the digit.",
     "83652719474.86.3522.5.43678.7.45.86346.3985.7583.764.9358.1.746..7684235624735981", ""},
    {Technique::Jellyfish,
     "A fish on four lines: a digit's places in four rows lie in only four columns. The four rows "
     "take the digit's places in those columns, so it comes out of the rest of the four columns.",
     "9423.6...36.81.9.2.81.29.3..3428..9.2.896.3.5..9..32..193..2...82613.4.94..698123", "4r6c8"},
    {Technique::XChain,
     "A chain of one digit whose links alternate: strong (the digit's only two places in a house, "
     "so one holds it) and weak (two places in a house, so not both). It starts and ends with a "
     "strong link, so one of its two ends holds the digit, and a cell that sees both ends cannot.",
     "8.3975..6.79648.5.564132879985314762..7269.85..68579..638721594751493628492586..7", ""},
    {Technique::XYChain,
     "A chain of cells with two candidates each, each cell seeing the next through a shared digit. "
     "If the first cell is not x, the chain forces the last one to be x, so one of the two ends is "
     "x, and x comes out of every cell that sees both.",
     "..9185346..1936257536274981...4216956..597138195863724.6.752819917348562.5.619473", ""},
    {Technique::AlternatingChain,
     "A chain that mixes both kinds of strong link, a digit's only two places in a house and a "
     "cell's only two candidates, joined by weak links. As in every chain, one of its two ends "
     "holds, so a candidate that excludes both ends comes out.",
     "8....53.1513..6..8...831..5152348976...752183738169542384217659261594837975683214", ""},
    {Technique::Trial,
     "When no technique applies, assume a digit in a cell and follow the singles it forces. When "
     "they lead to a house with no place for a digit, or a cell with no candidate, the assumption "
     "was wrong: the digit comes out, and a cell with two candidates keeps the other.",
     "273859.4.186734592..51267383..6.825....9.2.63.62315....315.742....2.3.1.62.4.13.5", ""},
}};

}  // namespace

// A view of the static table, valid for the whole run, so callers may keep it; nothing is copied.
std::span<const TechniquePage> TechniquePages() { return kPages; }

const TechniquePage& PageOf(Technique technique) {
  // The index is the enumerator's value with no check, so this relies on kPages listing the
  // techniques in the order of their values, starting at zero, and on `technique` being below
  // kTechniqueCount.
  return kPages[static_cast<std::size_t>(technique)];
}

// Reads only the board's digits; struck candidates play no part here, as they do not change which
// cells are filled.
DigitGrid ExampleDigits(const TechniquePage& page) {
  // Value-initialised, so every cell the board leaves open, or does not reach, stays 0.
  DigitGrid digits{};
  // Both bounds hold: a board longer than 81 characters has its extra ignored, and a shorter one
  // leaves its last cells empty.
  for (std::size_t k = 0; k < 81 && k < page.Board.size(); ++k) {
    const char c = page.Board[k];
    // The board runs row by row but the grid is indexed column first: character 12 lands at
    // digits[3][1], column 3 of row 1, counting from zero. Any character outside 1..9, such as
    // '.', leaves the cell at 0.
    if (c >= '1' && c <= '9') digits[k % 9][k / 9] = static_cast<std::int8_t>(c - '0');
  }
  return digits;
}

SolverGrid ExampleGrid(const TechniquePage& page) {
  // GridFromDigits gives each open cell the candidates its row, column and box leave; the losses
  // from earlier steps come only from Struck.
  SolverGrid grid = GridFromDigits(ExampleDigits(page));
  // "4r6c8": digit, row, column.
  for (std::size_t k = 0; k + 4 <= page.Struck.size(); k += 5) {
    const int d = page.Struck[k] - '0';
    // Rows and columns are written from 1 and made zero-based here: "4r6c8" gives d = 4, y = 5, x
    // = 7.
    const int y = page.Struck[k + 2] - '1';
    const int x = page.Struck[k + 4] - '1';
    // CellAt takes the column first, so in that example the 4 comes out of the cell at zero-based
    // row 5, column 7.
    grid.Eliminate(CellAt(x, y), d);
  }
  // The grid is returned by value and the page is never changed, so each call starts again from
  // the board.
  return grid;
}

// The marks come from the grid after the struck candidates are gone, so the drawn pencil marks
// match what the solver is given.
MarkGrid ExampleMarks(const TechniquePage& page) { return CandidatesAsMarks(ExampleGrid(page)); }

}  // namespace gridon
