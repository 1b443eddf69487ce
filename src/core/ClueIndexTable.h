// Puzzle numbers grouped by their number of givens, read as ClueIndex(c, k).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/GameConstants.h"

namespace gridon {

// ClueIndex(c, 0) is the number of puzzles with c givens and ClueIndex(c, 1..count) their
// numbers in the order added. Each count holds as many puzzles as are added, so a library with
// thousands of puzzles of one count fits whole. Reads outside the filled slots give 0.
class ClueIndexTable {
 public:
  static constexpr int kMinClues = kFewestLibraryGivens;
  static constexpr int kMaxClues = kMostLibraryGivens;

  std::int32_t operator()(int clues, int k) const {
    if (clues < kMinClues || clues > kMaxClues || k < 0) return 0;
    const auto& numbers = groups_[static_cast<std::size_t>(clues - kMinClues)];
    if (k == 0) return static_cast<std::int32_t>(numbers.size());
    if (static_cast<std::size_t>(k) > numbers.size()) return 0;
    return numbers[static_cast<std::size_t>(k - 1)];
  }

  // Appends a puzzle number under a count of givens; false when the count is out of range.
  bool Add(int clues, std::int32_t puzzleNumber) {
    if (clues < kMinClues || clues > kMaxClues) return false;
    groups_[static_cast<std::size_t>(clues - kMinClues)].push_back(puzzleNumber);
    return true;
  }

  void Clear() {
    for (auto& numbers : groups_) numbers.clear();
  }

 private:
  std::array<std::vector<std::int32_t>, kMaxClues - kMinClues + 1> groups_{};
};

}  // namespace gridon
