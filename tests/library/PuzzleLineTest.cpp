// Tests of the puzzle line check: characters, the full grid, the number of givens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LibraryFixture.h"
#include "library/PuzzleLine.h"
#include "library/PuzzleLineCheck.h"

namespace gridon {
namespace {

using testing::FixtureLine;

TEST(PuzzleLineTest, FixtureLinesAreSoundAndCountTheirLetters) {
  for (int givens = 20; givens <= 40; ++givens) {
    const std::string line = FixtureLine(givens * 7, givens);
    EXPECT_EQ(FindLineFault(line), std::nullopt) << line;
    EXPECT_EQ(ClueCount(line), givens);
  }
  // A puzzle with 25 givens: 25 letters and 56 digits.
  const std::string line = FixtureLine(1, 25);
  int digits = 0;
  for (char c : line) digits += IsHiddenCharacter(c) ? 1 : 0;
  EXPECT_EQ(digits, 56);
}

struct FaultCase {
  const char* Name;
  std::function<std::string()> Line;
  const char* Expected;  // a part of the fault's wording
};

std::string Changed(std::size_t position, char character) {
  std::string line = FixtureLine(1, 30);
  line[position] = character;
  return line;
}

std::string Swapped(std::size_t a, std::size_t b) {
  std::string line = FixtureLine(1, 30);
  std::swap(line[a], line[b]);
  return line;
}

// Rows and columns are sound, the blocks are not: (x + y) mod 9 is a Latin square.
std::string LatinSquare() {
  std::string line(81, '1');
  for (int k = 0; k < 81; ++k) {
    const int given = k % 3 == 0 ? 1 : 0;  // 27 givens
    line[static_cast<std::size_t>(k)] =
        static_cast<char>((given ? 'A' : '1') + (k / 9 + k % 9) % 9);
  }
  return line;
}

TEST(PuzzleLineTest, EachFaultIsNamed) {
  const FaultCase cases[] = {
      {"short", [] { return FixtureLine(1, 30).substr(0, 80); }, "80 characters"},
      {"long", [] { return FixtureLine(1, 30) + "1"; }, "82 characters"},
      {"letter past I", [] { return Changed(4, 'J'); }, "character 5 is \"J\""},
      {"lower case", [] { return Changed(0, 'a'); }, "character 1 is \"a\""},
      {"zero", [] { return Changed(80, '0'); }, "character 81 is \"0\""},
      {"nul byte", [] { return Changed(40, '\0'); }, "character 41 is byte 0x00"},
      {"high byte", [] { return Changed(2, '\xC1'); }, "character 3 is byte 0xC1"},
      // Cells 0 and 1 share column 1, so only rows 1 and 2 break.
      {"rows", [] { return Swapped(0, 1); }, "row 1 holds the digit"},
      // Cells 0 and 9 share row 1, so only columns 1 and 2 break.
      {"columns", [] { return Swapped(0, 9); }, "column 1 holds the digit"},
      {"blocks", LatinSquare, "the block of columns 1 to 3 and rows 1 to 3 holds the digit"},
      {"19 givens", [] { return FixtureLine(5, 19); }, "19 givens"},
      {"41 givens", [] { return FixtureLine(5, 41); }, "41 givens"},
      {"no givens", [] { return FixtureLine(5, 0); }, "0 givens"},
  };
  for (const auto& c : cases) {
    const auto fault = FindLineFault(c.Line());
    ASSERT_TRUE(fault.has_value()) << c.Name;
    EXPECT_NE(fault->find(c.Expected), std::string::npos) << c.Name << ": " << *fault;
  }
}

TEST(PuzzleLineTest, CellDigitReadsLettersAsDigits) {
  EXPECT_EQ(CellDigit('A'), 1);
  EXPECT_EQ(CellDigit('I'), 9);
  EXPECT_EQ(CellDigit('1'), 1);
  EXPECT_EQ(CellDigit('9'), 9);
  for (char c : std::string("0J@:a \r\n")) {
    EXPECT_EQ(CellDigit(c), 0) << c;
    EXPECT_FALSE(IsPuzzleCharacter(c)) << c;
  }
}

}  // namespace
}  // namespace gridon
