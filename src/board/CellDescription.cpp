// A cell of the board in words.
#include "board/CellDescription.h"

namespace gridon {

CellLook LookOf(const GameState& state, int x, int y, bool crossed) {
  return {state.Entry[x][y], state.Given[x][y] > 0, state.Marks[x][y], crossed};
}

std::string DescribeCell(const CellLook& look, int x, int y) {
  std::string text = "row " + std::to_string(y + 1) + ", column " + std::to_string(x + 1) + ": ";
  if (look.Digit > 0) {
    text += std::to_string(look.Digit);
    if (look.Given) text += ", given";
  } else {
    text += "empty";
    if (look.Marks != 0) {
      text += ", marks";
      for (int digit = 1; digit <= 9; ++digit) {
        if ((look.Marks & (1U << (digit - 1))) == 0) continue;
        text += ' ';
        text += static_cast<char>('0' + digit);
      }
    }
  }
  if (look.Crossed) text += ", wrong";
  return text;
}

std::string DescribeVerdict(int wrongCells, const std::string& time) {
  if (wrongCells == 0) return time.empty() ? "Solved" : "Solved in " + time;
  return "Not solved: " + std::to_string(wrongCells) +
         (wrongCells == 1 ? " wrong cell" : " wrong cells");
}

}  // namespace gridon
