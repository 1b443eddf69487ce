// A step over the whole board in words.
#include "board/BoardChange.h"

#include <vector>

namespace gridon {
namespace {

// "1 entry", "3 entries"
std::string Count(int count, const char* one, const char* many) {
  // Count(1, "entry", "entries") gives "1 entry"; Count(3, ...) gives "3 entries".
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Marks show only in an empty cell, so only there do they count.
bool ShowsMarks(const BoardContents& board, int x, int y) {
  return board.Given[x][y] == 0 && board.Entry[x][y] == 0;
}

}  // namespace

BoardContents ContentsOf(const GameState& state) { return {state.Given, state.Entry, state.Marks}; }

std::string DescribeBoardChange(const BoardContents& before, const BoardContents& after) {
  // Other givens mean another game, which its own deal describes.
  if (before.Given != after.Given) return "";
  int takenBack = 0;
  int putBack = 0;
  int changed = 0;
  int marksAdded = 0;
  int marksRemoved = 0;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const std::int32_t was = before.Entry[x][y];
      const std::int32_t is = after.Entry[x][y];
      // An entry change counts once: to empty is taken back, from empty is put back, digit to
      // digit is changed; the cell's marks are then ignored.
      if (was != is) {
        takenBack += is == 0 ? 1 : 0;
        putBack += was == 0 ? 1 : 0;
        changed += was != 0 && is != 0 ? 1 : 0;
        continue;
      }
      // Marks under a digit are hidden, so their changes there are not counted.
      if (!ShowsMarks(after, x, y)) continue;
      const unsigned wasMarks = before.Marks[x][y];
      const unsigned isMarks = after.Marks[x][y];
      marksAdded += (isMarks & ~wasMarks) != 0 ? 1 : 0;
      // A cell that gains and loses marks counts as added only: before {1,2}, after {2,3} gains
      // mark 3, so it is not also counted as removed.
      marksRemoved += (wasMarks & ~isMarks) != 0 && (isMarks & ~wasMarks) == 0 ? 1 : 0;
    }
  }
  std::vector<std::string> parts;
  if (takenBack > 0) parts.push_back(Count(takenBack, "entry", "entries") + " taken back");
  if (putBack > 0) parts.push_back(Count(putBack, "entry", "entries") + " put back");
  if (changed > 0) parts.push_back(Count(changed, "entry", "entries") + " changed");
  if (marksAdded > 0) {
    parts.push_back("pencil marks added in " + Count(marksAdded, "cell", "cells"));
  }
  if (marksRemoved > 0) {
    parts.push_back("pencil marks removed from " + Count(marksRemoved, "cell", "cells"));
  }
  // No counter above zero means the entries and visible marks are the same.
  if (parts.empty()) return "no change";
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace gridon
