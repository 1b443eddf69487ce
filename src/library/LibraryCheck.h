// A maintainer's check of a file of puzzle lines: every fault the game would refuse it for, and
// how many puzzles it holds for each number of givens.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameConstants.h"

namespace gridon {

struct LibraryCheckReport {
  // One message per fault, naming the file and, where one is at fault, the line.
  std::vector<std::string> Faults;
  // The sound puzzle lines, by their number of givens.
  std::array<int, kMostLibraryGivens + 1> PuzzlesByGivens{};
  // Whether the game would rebuild its library from this file as "Puzzles.all".
  bool Accepted = false;
};

// Reads `file` as a plain library, line by line, and reports every fault rather than the first.
LibraryCheckReport CheckPlainLibraryFile(const std::filesystem::path& file);

}  // namespace gridon
