// Fuzz target: reading puzzle text of any content. A refusal must be one line; a puzzle taken
// must have its solution, and copy and paste back as it is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "player/PuzzleText.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// Cells share a row, a column or a 3x3 box; for example, (4,2) and (5,0) share box (1,0).
bool ShareAGroup(std::size_t x1, std::size_t y1, std::size_t x2, std::size_t y2) {
  return x1 == x2 || y1 == y2 || (x1 / 3 == x2 / 3 && y1 / 3 == y2 / 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const gridon::PuzzleTextRead read = gridon::ReadPuzzleText(text);
  if (read.Fault != gridon::PuzzleTextFault::None) {
    Require(!read.Message.empty() && read.Message.find('\n') == std::string::npos);
    return 0;
  }
  Require(read.Message.empty());
  bool open = false;
  for (std::size_t x = 0; x < 9; ++x) {
    for (std::size_t y = 0; y < 9; ++y) {
      const int digit = read.Solution[x][y];
      Require(digit >= 1 && digit <= 9);
      // A given must be the solution's own digit.
      Require(read.Given[x][y] == 0 || read.Given[x][y] == digit);
      open = open || read.Given[x][y] == 0;
      for (std::size_t u = 0; u < 9; ++u) {
        for (std::size_t v = 0; v < 9; ++v) {
          // Every other cell in a shared group holds another digit, so the solution is a full
          // valid grid.
          Require((u == x && v == y) || !ShareAGroup(x, y, u, v) || read.Solution[u][v] != digit);
        }
      }
    }
  }
  // At least one cell must be left to play.
  Require(open);
  // Formatting the givens and reading them again must give the same givens and the same solution.
  const gridon::PuzzleTextRead again = gridon::ReadPuzzleText(gridon::FormatPuzzleText(read.Given));
  Require(again.Fault == gridon::PuzzleTextFault::None && again.Given == read.Given &&
          again.Solution == read.Solution);
  return 0;
}
