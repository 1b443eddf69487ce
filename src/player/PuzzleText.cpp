// Reading and writing puzzle text.
#include "player/PuzzleText.h"

#include <algorithm>
#include <optional>

#include "library/PuzzleLine.h"
#include "library/PuzzleLineCheck.h"
#include "player/GridCheck.h"

namespace gridon {
namespace {

// Cells in a 9 by 9 grid; both readers count every cell past this too, so their messages give the
// text's true count.
constexpr int kCells = 81;

// Builds a refusal: Given and Solution stay all zero, and only Fault and Message say why.
PuzzleTextRead Refuse(PuzzleTextFault fault, std::string message) {
  PuzzleTextRead read;
  read.Fault = fault;
  read.Message = std::move(message);
  return read;
}

PuzzleTextRead NotAPuzzle(const std::string& why) {
  return Refuse(PuzzleTextFault::NotAPuzzle, "This is not a puzzle: " + why + ".");
}

// Both limits of ReadPuzzleText share this message, so the count given may be bytes or
// non-whitespace characters.
PuzzleTextRead TooLong(std::size_t characters, std::size_t most) {
  return NotAPuzzle("the text has " + std::to_string(characters) +
                    " characters; a puzzle needs far fewer (at most " + std::to_string(most) + ")");
}

// The six characters std::isspace accepts in the C locale, tested directly so the result does not
// depend on the locale or on the sign of char.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsGridLine(char c) { return c == '|' || c == '-' || c == '+'; }

// For example Plural(1, "cell", "cells") gives "1 cell" and Plural(80, "cell", "cells") gives "80
// cells".
std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A text whose characters, whitespace aside, are all puzzle-line characters with a letter among
// them: the library's form, whatever its length.
bool LooksLikeLibraryLine(std::string_view text) {
  // Returns false at the first character that is neither whitespace nor a puzzle character, and
  // also when no given character appears; either way ReadPuzzleText then reads the text row by
  // row.
  bool letter = false;
  for (char c : text) {
    if (IsSpace(c)) continue;
    if (!IsPuzzleCharacter(c)) return false;
    letter = letter || IsGivenCharacter(c);
  }
  return letter;
}

// The givens of a library line and its own solution, or why it is none.
std::optional<std::string> ReadLibraryLine(std::string_view text, DigitGrid& given,
                                           DigitGrid& solution) {
  std::size_t cells = 0;
  for (char c : text) {
    if (IsSpace(c)) continue;
    // Characters past the 81st are still counted but not stored, so the message below reports the
    // real length.
    if (cells < static_cast<std::size_t>(kCells)) {
      // The line runs column by column: character 9 goes to column 1, row 0, and character 10 to
      // column 1, row 1.
      const auto x = cells / 9;
      const auto y = cells % 9;
      // Every character gives its digit to the solution, whether it is a given or not; only given
      // characters also fill `given`.
      solution[x][y] = CellDigit(c);
      given[x][y] = IsGivenCharacter(c) ? CellDigit(c) : 0;
    }
    ++cells;
  }
  if (cells != static_cast<std::size_t>(kCells)) {
    return "it reads as a line of the game's library but has " +
           Plural(cells, "character", "characters") + "; such a line has 81";
  }
  return std::nullopt;
}

// The givens of 81 cells written row by row, or why the text holds no such thing.
std::optional<std::string> ReadRowByRow(std::string_view text, DigitGrid& given) {
  std::size_t cells = 0;
  // Line and column are 1-based for the player's message; column is raised before the line-end
  // test, so a line's first character is column 1.
  int line = 1;
  int column = 0;
  // Cells on each line that holds any, for the nine rows of a drawn grid.
  std::size_t linesWithCells = 0;
  std::size_t cellsOnLine = 0;
  // This counts only lines that hold cells, not text lines, so blank or ruling lines do not shift
  // the row number reported; 0 means every such line had 9 cells.
  int firstUnevenLine = 0;
  std::size_t firstUnevenCount = 0;
  const auto endLine = [&] {
    if (cellsOnLine == 0) return;
    ++linesWithCells;
    if (cellsOnLine != 9 && firstUnevenLine == 0) {
      firstUnevenLine = static_cast<int>(linesWithCells);
      firstUnevenCount = cellsOnLine;
    }
    cellsOnLine = 0;
  };
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    ++column;
    // In "\r\n" the '\r' falls through as whitespace and only the '\n' ends the line, while a lone
    // '\r' ends one itself, so each line end is counted once.
    if (c == '\n' || (c == '\r' && (k + 1 == text.size() || text[k + 1] != '\n'))) {
      endLine();
      ++line;
      column = 0;
      continue;
    }
    if (IsSpace(c) || IsGridLine(c)) continue;
    const bool digit = c >= '0' && c <= '9';
    if (!digit && c != '.') {
      return "line " + std::to_string(line) + ", character " + std::to_string(column) + " is " +
             DescribeCharacter(c) +
             ", which is neither a digit nor \".\" nor part of a drawn grid (\"|\", \"-\", \"+\")";
    }
    if (cells < static_cast<std::size_t>(kCells)) {
      // The cells run row by row: cell 9 goes to column 0, row 1, and cell 10 to column 1, row 1.
      given[cells % 9][cells / 9] = digit ? c - '0' : 0;
    }
    ++cells;
    ++cellsOnLine;
  }
  // Closes a last line that has no line end, so its cells are counted among the rows.
  endLine();
  if (cells != static_cast<std::size_t>(kCells)) {
    return "found " + Plural(cells, "cell", "cells") + "; a puzzle has 81";
  }
  // The row check applies only to texts with exactly nine lines of cells. For example, rows of 9,
  // 9, 8, 10 and then five rows of 9 total 81 but are refused at row 3 with 8 cells; a single
  // 81-cell line skips this check.
  if (linesWithCells == 9 && firstUnevenLine != 0) {
    return "row " + std::to_string(firstUnevenLine) + " of the grid has " +
           Plural(firstUnevenCount, "cell", "cells") + "; each row has 9";
  }
  return std::nullopt;
}

int CountGivens(const DigitGrid& given) {
  int count = 0;
  for (const auto& column : given) {
    for (int digit : column) count += digit != 0 ? 1 : 0;
  }
  return count;
}

}  // namespace

PuzzleTextRead RefuseLongPuzzleText(std::size_t bytes) {
  return TooLong(bytes, kMostPuzzleTextBytes);
}

PuzzleTextRead ReadPuzzleText(std::string_view text) {
  // The byte bound is tested before anything is scanned, so the count below never walks an
  // oversized text.
  if (text.size() > kMostPuzzleTextBytes) return TooLong(text.size(), kMostPuzzleTextBytes);
  const auto characters = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsSpace(c); }));
  if (characters > kMostPuzzleTextCharacters) {
    return TooLong(characters, kMostPuzzleTextCharacters);
  }
  DigitGrid given{};
  DigitGrid lineSolution{};
  // The form is chosen once, and the rest of the checks depend on it.
  const bool libraryLine = LooksLikeLibraryLine(text);
  if (auto why =
          libraryLine ? ReadLibraryLine(text, given, lineSolution) : ReadRowByRow(text, given)) {
    return NotAPuzzle(*why);
  }
  const int givens = CountGivens(given);
  if (givens == kCells) return NotAPuzzle("every cell is given, so there is nothing to fill");
  if (const auto clash = FindFirstClash(given)) {
    return Refuse(PuzzleTextFault::ClashingGivens,
                  "The givens clash: " + DescribeClash(*clash) + ".");
  }
  // The library line's own solution is only checked for clashes; the solution returned always
  // comes from CountGridSolutions.
  if (libraryLine) {
    if (const auto clash = FindFirstClash(lineSolution)) {
      return NotAPuzzle("the solution the library line carries is wrong: " + DescribeClash(*clash));
    }
  }
  DigitGrid solution{};
  // Fills `solution` while counting; only a count of exactly 1 gets past the two tests below.
  const int solutions = CountGridSolutions(given, solution);
  if (solutions == 0) return Refuse(PuzzleTextFault::NoSolution, "This puzzle has no solution.");
  if (solutions > 1) {
    return Refuse(PuzzleTextFault::ManySolutions,
                  givens == 0 ? "This puzzle has no givens, so it has many solutions."
                              : "This puzzle has more than one solution.");
  }
  // A library line's grid solves its givens, so as the only solution it is that grid.
  PuzzleTextRead read;
  read.Fault = PuzzleTextFault::None;
  read.Given = given;
  read.Solution = solution;
  return read;
}

std::string FormatPuzzleText(const DigitGrid& given) {
  std::string text;
  text.reserve(kCells);
  // Row by row (y outer, x inner), with no separators, so ReadPuzzleText reads the result back as
  // 81 cells. Any value outside 1..9 is written as ".".
  for (std::size_t y = 0; y < 9; ++y) {
    for (std::size_t x = 0; x < 9; ++x) {
      const int digit = given[x][y];
      text += digit >= 1 && digit <= 9 ? static_cast<char>('0' + digit) : '.';
    }
  }
  return text;
}

}  // namespace gridon
