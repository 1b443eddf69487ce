// Checking one puzzle line: characters, full grid, number of givens.
#include "library/PuzzleLineCheck.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "library/PuzzleLine.h"

namespace gridon {
namespace {

// The nine cells of one column, row or block, and how a message names that group.
struct CellGroup {
  std::array<int, 9> Cells{};  // positions in the line, 0..80
  std::string Name;
};

// Character k of a line is cell (k div 9, k mod 9): column first.
constexpr int Position(int x, int y) { return x * 9 + y; }

std::array<CellGroup, 27> MakeGroups() {
  std::array<CellGroup, 27> groups{};
  for (int i = 0; i < 9; ++i) {
    auto& column = groups[static_cast<std::size_t>(i)];
    auto& row = groups[static_cast<std::size_t>(9 + i)];
    auto& block = groups[static_cast<std::size_t>(18 + i)];
    column.Name = "column " + std::to_string(i + 1);
    row.Name = "row " + std::to_string(i + 1);
    const int left = (i / 3) * 3;
    const int top = (i % 3) * 3;
    block.Name = "the block of columns " + std::to_string(left + 1) + " to " +
                 std::to_string(left + 3) + " and rows " + std::to_string(top + 1) + " to " +
                 std::to_string(top + 3);
    for (int j = 0; j < 9; ++j) {
      column.Cells[static_cast<std::size_t>(j)] = Position(i, j);
      row.Cells[static_cast<std::size_t>(j)] = Position(j, i);
      block.Cells[static_cast<std::size_t>(j)] = Position(left + j / 3, top + j % 3);
    }
  }
  return groups;
}

constexpr unsigned kAllDigits = 0x3FEu;  // bits 1..9
constexpr unsigned kGivenBit = 1u << 10;

// Per byte value: bit d for a puzzle character of digit d (1..9), with kGivenBit added for a
// given; no bits for any other byte.
constexpr std::array<std::uint16_t, 256> kCharacterBits = [] {
  std::array<std::uint16_t, 256> table{};
  for (int code = 0; code < 256; ++code) {
    const char character = static_cast<char>(code);
    const int digit = CellDigit(character);
    if (digit == 0) continue;
    const unsigned bits = (1u << digit) | (IsGivenCharacter(character) ? kGivenBit : 0u);
    table[static_cast<std::size_t>(code)] = static_cast<std::uint16_t>(bits);
  }
  return table;
}();

// The first fault of a line of 81 characters that is not a full valid grid: its first
// character that is no puzzle character, else the first group holding a digit twice.
std::string DescribeGridFault(std::string_view line) {
  for (std::size_t k = 0; k < line.size(); ++k) {
    if (CellDigit(line[k]) == 0) {
      return "character " + std::to_string(k + 1) + " is " + DescribeCharacter(line[k]) +
             ", which is neither a given (A to I) nor a digit (1 to 9)";
    }
  }
  static const std::array<CellGroup, 27> groups = MakeGroups();
  for (const auto& group : groups) {
    unsigned seen = 0;
    for (int position : group.Cells) {
      const int digit = CellDigit(line[static_cast<std::size_t>(position)]);
      const unsigned bit = 1u << digit;
      if ((seen & bit) != 0) {
        return group.Name + " holds the digit " + std::to_string(digit) +
               " twice, so the line is not a valid solved grid";
      }
      seen |= bit;
    }
  }
  return "it is not a valid solved grid";  // not reached: nine digits of 1..9 that never repeat
}

}  // namespace

std::string DescribeCharacter(char character) {
  const int code = static_cast<unsigned char>(character);
  if (code > 0x20 && code < 0x7F && character != '"') return std::string("\"") + character + "\"";
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "byte 0x%02X", static_cast<unsigned>(code));
  return text.data();
}

std::optional<std::string> FindLineFault(std::string_view line) {
  int givens = 0;
  return FindLineFault(line, givens);
}

std::optional<std::string> FindLineFault(std::string_view line, int& givens) {
  if (line.size() != static_cast<std::size_t>(kPuzzleLineLength)) {
    return "it has " + std::to_string(line.size()) + " characters, not " +
           std::to_string(kPuzzleLineLength);
  }
  // One pass over the cells for the common case, a sound line; only a faulty line pays for
  // finding the words that describe its first fault. Nine cells hold all nine digits only
  // when each is a puzzle character and none repeats, so the groups' digit sets alone tell
  // whether the grid is sound: a character that is no puzzle character adds no digit.
  std::array<unsigned, 9> columns{};
  std::array<unsigned, 9> rows{};
  std::array<unsigned, 9> blocks{};
  int count = 0;
  for (std::size_t x = 0; x < 9; ++x) {
    const std::size_t firstBlock = (x / 3) * 3;
    for (std::size_t y = 0; y < 9; ++y) {
      const unsigned bits = kCharacterBits[static_cast<unsigned char>(line[x * 9 + y])];
      columns[x] |= bits;
      rows[y] |= bits;
      blocks[firstBlock + y / 3] |= bits;
      count += (bits & kGivenBit) != 0 ? 1 : 0;
    }
  }
  unsigned inEveryGroup = kAllDigits;
  for (std::size_t i = 0; i < 9; ++i) inEveryGroup &= columns[i] & rows[i] & blocks[i];
  if ((inEveryGroup & kAllDigits) != kAllDigits) return DescribeGridFault(line);
  if (count < kFewestLibraryGivens || count > kMostLibraryGivens) {
    return "it has " + std::to_string(count) + " givens; a puzzle has " +
           std::to_string(kFewestLibraryGivens) + " to " + std::to_string(kMostLibraryGivens);
  }
  givens = count;
  return std::nullopt;
}

}  // namespace gridon
