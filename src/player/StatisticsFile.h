// The statistics on disk, beside the saved game: written whole or not at all, read untrusted,
// and merged under the folder's lock so that two copies of the game never lose a record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "player/Statistics.h"

namespace gridon {

inline constexpr const char* kStatisticsFileName = "statistics.txt";
// Room for every game kept at the recorded limits, with a margin; a longer file is no
// statistics file of ours.
inline constexpr std::uintmax_t kMostStatisticsBytes = 64 * (kMostSolvedGames + 1);

// Writes through a temporary file in the same folder, renamed over `file` once complete.
// Returns why it failed, naming the file, or nothing.
std::optional<std::string> WriteStatisticsFile(const std::filesystem::path& file,
                                               const Statistics& statistics);

struct StatisticsLoad {
  Statistics Read;
  // One line naming the file, what was set aside and where, or why the file could not be read;
  // empty when all was read or there is no file.
  std::string Error;
};

// No file: empty statistics and no error. Damaged records are moved, alone, into `file` + ".bad"
// (".bad.2" and on when that is taken: never over a file set aside before) and the good ones
// are kept. A file that is no statistics of this game at all (not a regular file, too long, the
// wrong first line) is moved aside whole under such a name, and the statistics start again. A
// file that cannot be read (closed to this user) or that a newer Gridon wrote is left as it is,
// and so is anything that could not be set aside: the message says which.
StatisticsLoad ReadStatisticsFile(const std::filesystem::path& file);

struct StatisticsSave {
  // The statistics as the file holds them now, the game added; empty when nothing was written.
  std::optional<Statistics> Saved;
  // Why the game could not be saved, naming the file; empty when saved.
  std::string Error;
  // What was set aside on the way, as ReadStatisticsFile says it; empty when nothing was.
  std::string Note;
};

// Adds `game` to the statistics as they are on disk at this moment, under the folder's lock, so
// that what another copy of the game added since is kept. What cannot be read is never written
// over.
StatisticsSave AddToStatisticsFile(const std::filesystem::path& file, const SolvedGame& game);

}  // namespace gridon
