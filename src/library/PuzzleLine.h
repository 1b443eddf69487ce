// The puzzle line: 81 characters, column by column; "A".."I" for givens, "1".."9" otherwise.
#pragma once

#include <cstdint>
#include <string_view>

namespace gridon {

inline constexpr int kPuzzleLineLength = 81;

// The character of a cell whose solution digit is `digit` (1..9).
constexpr char CellCharacter(std::int32_t digit, bool isGiven) {
  return static_cast<char>((isGiven ? 'A' : '1') + digit - 1);
}

// The signed cell value of a character: -d for a given d ("A".."I"), d for a hidden d ("1".."9").
// Codes from "A" up count as givens, everything below as hidden digits, as the dealer reads them;
// only a line that passed the library checks is ever decoded.
constexpr std::int32_t SignedCellValue(char character) {
  const int code = static_cast<unsigned char>(character);
  if (code >= 'A') return ~(code - 'A');
  return code - '1' + 1;
}

constexpr bool IsGivenCharacter(char character) { return character >= 'A' && character <= 'I'; }
constexpr bool IsHiddenCharacter(char character) { return character >= '1' && character <= '9'; }
constexpr bool IsPuzzleCharacter(char character) {
  return IsGivenCharacter(character) || IsHiddenCharacter(character);
}

// The solution digit 1..9 a puzzle character carries, given or not; 0 for any other character.
constexpr std::int32_t CellDigit(char character) {
  if (IsGivenCharacter(character)) return character - 'A' + 1;
  if (IsHiddenCharacter(character)) return character - '1' + 1;
  return 0;
}

// The number of givens: the letters among the first 81 characters.
constexpr int ClueCount(std::string_view line) {
  const std::size_t length = line.size() < static_cast<std::size_t>(kPuzzleLineLength)
                                 ? line.size()
                                 : static_cast<std::size_t>(kPuzzleLineLength);
  // A loop with one bound and no branch in its body, which the compiler can vectorise: the
  // index of the library counts the givens of every puzzle at start-up.
  int count = 0;
  for (std::size_t k = 0; k < length; ++k) count += IsGivenCharacter(line[k]) ? 1 : 0;
  return count;
}

}  // namespace gridon
