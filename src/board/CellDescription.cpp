// A cell of the board in words.
#include "board/CellDescription.h"

namespace gridon {
namespace {

std::string CellPlace(int x, int y) {
  // x is the column and y the row, both counted from 1: (0, 2) reads "row 3, column 1".
  return "row " + std::to_string(y + 1) + ", column " + std::to_string(x + 1);
}

// The cells of `cells` in reading order, each named by its place, between separators.
std::string Places(const CellSet& cells, const std::string& separator) {
  std::string text;
  // Index 9 y + x, so index / 9 is the row and index % 9 the column; walking up the indices gives
  // reading order.
  for (int index = 0; index < 81; ++index) {
    if (!cells.test(static_cast<std::size_t>(index))) continue;
    if (!text.empty()) text += separator;
    text += CellPlace(index % 9, index / 9);
  }
  return text;
}

std::string Clashes(const CellSet& cells) {
  // Starts with ", " so that it follows the digit directly; an empty set adds nothing.
  return cells.none() ? std::string() : ", clashes with " + Places(cells, " and ");
}

}  // namespace

CellLook LookOf(const GameState& state, int x, int y, bool crossed, bool showClashes) {
  // Any positive given counts as a given. Clashes are taken only when shown; otherwise the empty
  // set keeps them out of every description.
  return {state.Entry[x][y], state.Given[x][y] > 0, state.Marks[x][y], crossed,
          showClashes ? ClashesOf(state, x, y) : CellSet{}};
}

std::string DescribeCell(const CellLook& look, int x, int y) {
  std::string text = CellPlace(x, y) + ": ";
  if (look.Digit > 0) {
    text += std::to_string(look.Digit);
    if (look.Given) text += ", given";
    text += Clashes(look.ClashesWith);
  } else {
    text += "empty";
    // Marks are read only here, on an empty cell.
    if (look.Marks != 0) {
      text += ", marks";
      for (int digit = 1; digit <= 9; ++digit) {
        if ((look.Marks & (1U << (digit - 1))) == 0) continue;
        text += ' ';
        text += static_cast<char>('0' + digit);
      }
    }
  }
  // Appended last, after either a digit or "empty".
  if (look.Crossed) text += ", wrong";
  return text;
}

std::string DescribeChange(const CellLook& before, const CellLook& after) {
  if (after.Digit != before.Digit) {
    // A changed digit wins over any change of marks; a new digit of 0 reads "cleared".
    return after.Digit > 0 ? std::to_string(after.Digit) + Clashes(after.ClashesWith)
                           : std::string("cleared");
  }
  // Marks show only on an empty cell; under a digit they are not heard either.
  if (after.Digit > 0 || after.Marks == before.Marks) return "";
  // switched holds the marks that changed. Going from marks 1 and 3 to none, switched is 0b101,
  // and 0b101 & 0b100 is nonzero, so more than one went: "marks cleared". Clearing mark 3 alone
  // reads "mark 3 off".
  const unsigned switched = static_cast<unsigned>(after.Marks ^ before.Marks);
  if (after.Marks == 0 && (switched & (switched - 1)) != 0) return "marks cleared";
  std::string text;
  for (int digit = 1; digit <= 9; ++digit) {
    const unsigned bit = 1U << (digit - 1);
    if ((switched & bit) == 0) continue;
    if (!text.empty()) text += ", ";
    // Each switched mark is listed in ascending order, separated by ", ".
    text += "mark " + std::to_string(digit) + ((after.Marks & bit) != 0 ? " on" : " off");
  }
  return text;
}

std::string DescribeRefusal() { return "given, unchanged"; }

std::string DescribeVerdict(int wrongCells, const std::string& time) {
  // No wrong cells means solved; an empty time gives just "Solved".
  if (wrongCells == 0) return time.empty() ? "Solved" : "Solved in " + time;
  return "Not solved: " + std::to_string(wrongCells) +
         (wrongCells == 1 ? " wrong cell" : " wrong cells");
}

std::string DescribeWrongCells(const CellSet& crossed) {
  // Uses "; " between places, since each place already contains a comma.
  return crossed.none() ? std::string() : "Wrong: " + Places(crossed, "; ");
}

}  // namespace gridon
