// The table of levels against numbers of givens.
#include "solver/LevelTable.h"

#include <cstdio>

namespace gridon {

// Givens outside 0..81 are dropped without a count, which keeps the index inside the 82 rows of
// counts_. The level's numeric value picks the column, so Level::Ungraded lands in column 0, which
// Text never prints.
void LevelTable::Add(int givens, Level level) {
  if (givens < 0 || givens > 81) return;
  ++counts_[static_cast<std::size_t>(givens)][static_cast<std::size_t>(level)];
}

std::string LevelTable::Text() const {
  // Right-aligns text in ten characters. Text of more than fifteen characters is cut short,
  // because snprintf stops at the 16-byte buffer.
  const auto cell = [](const std::string& text) {
    char out[16];
    std::snprintf(out, sizeof out, "%10s", text.c_str());
    return std::string(out);
  };
  std::string text = "givens";
  for (int level = 1; level <= kLevelCount; ++level) {
    text += cell(std::string(LevelName(static_cast<Level>(level))));
  }
  text += cell("total") + "\n";
  // Per-level sums over all rows, for the closing total row. Index 0 stays at zero.
  std::array<int, kLevelCount + 1> totals{};
  const auto row = [&](const std::string& label, const std::array<int, kLevelCount + 1>& counts) {
    char head[16];
    // The label is right-aligned in six characters, as wide as the "givens" header, so the columns
    // line up.
    std::snprintf(head, sizeof head, "%6s", label.c_str());
    text += head;
    int sum = 0;
    for (std::size_t level = 1; level <= kLevelCount; ++level) {
      text += cell(std::to_string(counts[level]));
      sum += counts[level];
    }
    text += cell(std::to_string(sum)) + "\n";
  };
  for (std::size_t givens = 0; givens < counts_.size(); ++givens) {
    int sum = 0;
    for (std::size_t level = 1; level <= kLevelCount; ++level) {
      sum += counts_[givens][level];
      totals[level] += counts_[givens][level];
    }
    // A row appears only if levels 1..5 hold a puzzle. A number of givens with only Ungraded
    // puzzles is skipped. For example, Easy 3 and Hard 1 at 25 givens prints a row "25" ending in
    // total 4.
    if (sum > 0) row(std::to_string(givens), counts_[givens]);
  }
  row("total", totals);
  return text;
}

}  // namespace gridon
