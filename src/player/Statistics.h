// The player's statistics: every solved game by its number of clues, and what they add up to.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/Levels.h"

namespace gridon {

// One solved game.
struct SolvedGame {
  int Clues = 0;
  std::int64_t Seconds = 0;
  int HintsUsed = 0;
  // The puzzle's level once puzzles carry one; empty until then.
  std::string Level;

  friend bool operator==(const SolvedGame&, const SolvedGame&) = default;
};

// What the games of one number of clues, or of one level, add up to.
struct ClueSummary {
  int Solved = 0;
  std::int64_t BestSeconds = 0;
  // The best of the games solved without a hint: a time with hints is no record. None when every
  // game took one.
  std::optional<std::int64_t> BestWithoutHints;
  // The middle time; for an even count, the mean of the two middle ones, rounded down.
  std::int64_t MedianSeconds = 0;
  int HintsUsed = 0;
};

// The most games kept: the oldest go first, so the file stays small however long one plays.
inline constexpr std::size_t kMostSolvedGames = 20'000;

class Statistics {
 public:
  void Add(SolvedGame game);
  const std::vector<SolvedGame>& Games() const { return games_; }
  // By number of clues, fewest first.
  std::map<int, ClueSummary> ByClues() const;
  // By level, easiest first; games solved before levels were kept have none and are left out.
  std::map<Level, ClueSummary> ByLevel() const;

  friend bool operator==(const Statistics&, const Statistics&) = default;

 private:
  std::vector<SolvedGame> games_;
};

// The text kept on disk: a header line, then one line per game, oldest first.
std::string FormatStatistics(const Statistics& statistics);
// The statistics, or why the text is none: any line out of place refuses the whole file.
struct StatisticsRead {
  std::optional<Statistics> Read;
  std::string Fault;
};
StatisticsRead ParseStatistics(std::string_view text);

}  // namespace gridon
