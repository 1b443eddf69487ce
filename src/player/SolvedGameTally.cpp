// Counting solved games once and keeping them.
#include "player/SolvedGameTally.h"

#include <utility>

#include "player/GameSnapshot.h"
#include "player/StatisticsFile.h"
#include "solver/Grading.h"

namespace gridon {

std::optional<std::string> SolvedGameTally::KeepIn(std::filesystem::path file) {
  file_ = std::move(file);
  StatisticsLoad load = ReadStatisticsFile(file_);
  statistics_ = std::move(load.Read);
  if (load.Error.empty()) return std::nullopt;
  return load.Error;
}

std::optional<std::string> SolvedGameTally::Count(const DigitGrid& given, const DigitGrid& solution,
                                                  std::int64_t seconds, int hintsUsed) {
  if (given == lastCounted_) return std::nullopt;
  lastCounted_ = given;
  const Level level = GradePuzzle(given, solution).Level;
  statistics_.Add({CountGivens(given), seconds, hintsUsed,
                   level == Level::Ungraded ? std::string() : std::string(LevelName(level))});
  if (file_.empty()) return std::nullopt;
  return WriteStatisticsFile(file_, statistics_);
}

}  // namespace gridon
