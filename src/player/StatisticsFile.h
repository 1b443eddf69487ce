// The statistics on disk, beside the saved game: written whole or not at all, read untrusted.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "player/Statistics.h"

namespace gridon {

inline constexpr const char* kStatisticsFileName = "statistics.txt";
// Room for every game kept, with a margin; a longer file is no statistics file of ours.
inline constexpr std::uintmax_t kMostStatisticsBytes = 64 * (kMostSolvedGames + 1);

// Writes through a temporary file in the same folder, renamed over `file` once complete.
// Returns why it failed, naming the file, or nothing.
std::optional<std::string> WriteStatisticsFile(const std::filesystem::path& file,
                                               const Statistics& statistics);

struct StatisticsLoad {
  Statistics Read;
  // One line naming the file and why it was refused; empty when read or when there is none.
  std::string Error;
};

// No file: empty statistics and no error. A file that is not sound statistics (not a regular
// file, too long, unreadable, or refused by ParseStatistics) is renamed to `file` + ".bad", as a
// refused saved game is, and reported; the statistics start again empty.
StatisticsLoad ReadStatisticsFile(const std::filesystem::path& file);

}  // namespace gridon
