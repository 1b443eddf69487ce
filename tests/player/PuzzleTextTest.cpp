// Reading puzzles from the text people paste and writing the common exchange form.
#include <gtest/gtest.h>

#include <string>

#include "PlayerFixture.h"
#include "player/PuzzleText.h"

namespace gridon {
namespace {

using testing::GridOfRows;
using testing::kPuzzleRows;
using testing::kSolutionRows;
using testing::LibraryLineOf;

// The puzzle with "." for empty cells laid out as a drawn grid: rows, bars and rule lines.
std::string DrawnGrid() {
  // Reads kPuzzleRows row by row at index y * 9 + x; each cell is followed by a space, so every
  // row ends in a space before its line end.
  std::string text;
  for (std::size_t y = 0; y < 9; ++y) {
    // Rule lines go before rows 4 and 7 and bars before columns 4 and 7, splitting the grid into
    // its 3 by 3 boxes.
    if (y == 3 || y == 6) text += "------+-------+------\n";
    for (std::size_t x = 0; x < 9; ++x) {
      if (x == 3 || x == 6) text += "| ";
      text += kPuzzleRows[y * 9 + x];
      text += ' ';
    }
    text += "\n";
  }
  return text;
}

// Each case writes the same puzzle in another form, and every one must read back to the same
// givens and the same single solution.
TEST(PuzzleTextTest, EveryAcceptedFormGivesThePuzzleAndItsOneSolution) {
  const std::string rows(kPuzzleRows);
  std::string zeros = rows;
  // Dots become zeros, the other sign for an empty cell.
  for (char& c : zeros) c = c == '.' ? '0' : c;
  std::string nineLines;
  // Nine rows of nine cells, each ended by CR LF.
  for (std::size_t y = 0; y < 9; ++y) nineLines += zeros.substr(y * 9, 9) + "\r\n";
  std::string scattered;
  // A line end and a tab follow characters 0, 7, 14 and every seventh one after; a space follows
  // each of the others, so line ends fall inside rows.
  for (std::size_t k = 0; k < rows.size(); ++k)
    scattered += rows.substr(k, 1) + (k % 7 == 0 ? "\n\t" : " ");
  const std::string library = LibraryLineOf(GridOfRows(kPuzzleRows), GridOfRows(kSolutionRows));
  struct Case {
    const char* Name;
    std::string Text;
  };
  const Case cases[] = {
      {"81 characters with dots", rows},
      {"81 characters with zeros, a line end after", zeros + "\n"},
      {"a 9-line grid with CR LF", nineLines},
      {"whitespace and line ends anywhere", "  \n" + scattered + "\n\n"},
      {"a drawn grid", DrawnGrid()},
      {"a library line with whitespace around", " \t" + library + "\r\n"},
      {"17,000 spaces after the puzzle", rows + std::string(17'000, ' ')},
      {"a drawn grid padded with blank lines", DrawnGrid() + std::string(20'000, '\n')},
  };
  // Long runs of trailing spaces or blank lines must still read as the same puzzle.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const PuzzleTextRead read = ReadPuzzleText(c.Text);
    EXPECT_EQ(read.Fault, PuzzleTextFault::None) << read.Message;
    EXPECT_EQ(read.Given, GridOfRows(kPuzzleRows));
    EXPECT_EQ(read.Solution, GridOfRows(kSolutionRows));
  }
}

// The puzzle with one more given, in its first empty cell: a digit that clashes with no given
// but is not the solution's, so no solution is left.
std::string WithWrongGiven() {
  std::string rows(kPuzzleRows);
  // k is the first empty cell in row-major order, so x = k % 9 and y = k / 9: k = 11 gives x = 2,
  // y = 1.
  const std::size_t k = rows.find('.');
  const DigitGrid given = GridOfRows(kPuzzleRows);
  // Tries each digit but the solution's and returns the first that no given in the cell's row,
  // column or box already holds.
  for (char digit = '1'; digit <= '9'; ++digit) {
    if (digit == kSolutionRows[k]) continue;
    rows[k] = digit;
    bool clashes = false;
    const std::size_t x = k % 9;
    const std::size_t y = k / 9;
    for (std::size_t u = 0; u < 9; ++u) {
      for (std::size_t v = 0; v < 9; ++v) {
        // A peer shares the column, the row or the 3 by 3 box; digit - '0' turns the character
        // into the number the grid holds.
        const bool peer = u == x || v == y || (u / 3 == x / 3 && v / 3 == y / 3);
        clashes = clashes || (peer && given[u][v] == digit - '0');
      }
    }
    if (!clashes) return rows;
  }
  return rows;
}

TEST(PuzzleTextTest, EachRefusalSaysWhichItIs) {
  const std::string rows(kPuzzleRows);
  const DigitGrid given = GridOfRows(kPuzzleRows);
  const DigitGrid solution = GridOfRows(kSolutionRows);
  std::string twoSevens(81, '.');
  twoSevens[9 + 4] = '7';  // row 2, column 5
  twoSevens[9 + 7] = '7';  // row 2, column 8
  std::string blockClash = rows;
  blockClash[2 * 9 + 0] = '5';  // row 3, column 1 shares the first block with the 5 at row 1
  // A cell moves from row 2 of the text to row 3.
  std::string uneven;
  // Row 2 loses its first cell and row 3 gains a dot, so the text still has 81 cells and only the
  // count per row shows the fault.
  for (std::size_t y = 0; y < 9; ++y) {
    const std::string row = rows.substr(y * 9, 9);
    uneven += (y == 1 ? row.substr(1) : y == 2 ? "." + row : row) + "\n";
  }
  std::string clashingLibraryLine = LibraryLineOf(given, solution);
  clashingLibraryLine[1] = clashingLibraryLine[0];  // column 1: the 5 of row 1 again in row 2
  std::string wrongLibrarySolution = LibraryLineOf(given, solution);
  // Two hidden digits of column 1, rows 7 and 8: the column stays whole, the rows do not.
  std::swap(wrongLibrarySolution[6], wrongLibrarySolution[7]);
  std::string fewLibraryGivens = LibraryLineOf(given, solution);
  // From character 20 on, each character at or above 'A' becomes the digit as far from '1' as it
  // is from 'A', so 'A' becomes '1' and 'C' becomes '3'; the case below expects this to leave more
  // than one solution.
  for (std::size_t k = 20; k < 81; ++k) {
    char& c = fewLibraryGivens[k];
    if (c >= 'A') c = static_cast<char>('1' + (c - 'A'));
  }
  struct Case {
    const char* Name;
    std::string Text;
    PuzzleTextFault Fault;
    const char* Says;
  };
  // Each case gives the kind of fault and a phrase the message must contain; the size cases go
  // past their limits by one byte or by a whole limit's worth of extra cells.
  const Case cases[] = {
      {"empty text", "", PuzzleTextFault::NotAPuzzle, "found 0 cells; a puzzle has 81"},
      {"80 cells", rows.substr(1), PuzzleTextFault::NotAPuzzle, "found 80 cells"},
      {"82 cells", rows + "5", PuzzleTextFault::NotAPuzzle, "found 82 cells"},
      {"prose", "Sudoku of the day:\n" + rows, PuzzleTextFault::NotAPuzzle,
       "line 1, character 1 is \"S\""},
      {"a NUL", rows.substr(0, 40) + std::string(1, '\0') + rows.substr(40),
       PuzzleTextFault::NotAPuzzle, "character 41 is byte 0x00"},
      {"invalid UTF-8", rows + "\xC3", PuzzleTextFault::NotAPuzzle, "byte 0xC3"},
      {"a 9-line grid with uneven rows", uneven, PuzzleTextFault::NotAPuzzle,
       "row 2 of the grid has 8 cells; each row has 9"},
      {"far too long", std::string(kMostPuzzleTextBytes + 1, ' '), PuzzleTextFault::NotAPuzzle,
       "characters; a puzzle needs far fewer"},
      {"far too many cells", rows + std::string(kMostPuzzleTextCharacters, '.'),
       PuzzleTextFault::NotAPuzzle, "characters; a puzzle needs far fewer"},
      {"every cell given", std::string(kSolutionRows), PuzzleTextFault::NotAPuzzle,
       "every cell is given"},
      {"a library line one short", LibraryLineOf(given, solution).substr(1),
       PuzzleTextFault::NotAPuzzle, "has 80 characters; such a line has 81"},
      {"a library line whose solution is wrong", wrongLibrarySolution, PuzzleTextFault::NotAPuzzle,
       "the solution the library line carries is wrong"},
      {"two givens of a row", twoSevens, PuzzleTextFault::ClashingGivens,
       "The givens clash: row 2, column 5 and row 2, column 8 both hold 7."},
      {"two givens of a block", blockClash, PuzzleTextFault::ClashingGivens,
       "row 1, column 1 and row 3, column 1 both hold 5"},
      {"a library line whose givens clash", clashingLibraryLine, PuzzleTextFault::ClashingGivens,
       "row 1, column 1 and row 2, column 1 both hold 5"},
      {"a wrong extra given", WithWrongGiven(), PuzzleTextFault::NoSolution, "no solution"},
      {"no givens", std::string(81, '0'), PuzzleTextFault::ManySolutions, "no givens"},
      {"too few givens", rows.substr(0, 18) + std::string(63, '.'), PuzzleTextFault::ManySolutions,
       "more than one solution"},
      {"a library line with too few givens", fewLibraryGivens, PuzzleTextFault::ManySolutions,
       "more than one solution"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const PuzzleTextRead read = ReadPuzzleText(c.Text);
    EXPECT_EQ(read.Fault, c.Fault);
    // Every refusal also gives a one-line message and leaves Given empty.
    EXPECT_NE(read.Message.find(c.Says), std::string::npos) << read.Message;
    EXPECT_EQ(read.Message.find('\n'), std::string::npos);
    EXPECT_EQ(read.Given, DigitGrid{});
  }
}

TEST(PuzzleTextTest, CopyThenPasteGivesTheSamePuzzle) {
  const DigitGrid given = GridOfRows(kPuzzleRows);
  const std::string text = FormatPuzzleText(given);
  // Formatting writes the 81-character form with dots, the same text as kPuzzleRows.
  EXPECT_EQ(text, kPuzzleRows);
  const PuzzleTextRead read = ReadPuzzleText(text);
  EXPECT_EQ(read.Fault, PuzzleTextFault::None);
  EXPECT_EQ(read.Given, given);

  // The rows are not the columns: a grid that differs from its mirror image keeps its sides.
  DigitGrid corner{};
  // corner[8][0] is column 9 of row 1, so it lands at character 8; if rows and columns were
  // swapped it would land at character 72.
  corner[8][0] = 3;  // top right
  EXPECT_EQ(FormatPuzzleText(corner), "........3" + std::string(72, '.'));
}

}  // namespace
}  // namespace gridon
