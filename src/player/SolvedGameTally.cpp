// Counting solved games once and keeping them.
#include "player/SolvedGameTally.h"

#include <utility>

#include "core/ConsoleLines.h"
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
  const SolvedGame game{CountGivens(given), seconds, hintsUsed,
                        level == Level::Ungraded ? std::string() : std::string(LevelName(level))};
  statistics_.Add(game);
  if (file_.empty()) return std::nullopt;
  // Merged with what the file holds now: another copy of the game may have added games since.
  StatisticsSave save = AddToStatisticsFile(file_, game);
  if (save.Saved) statistics_ = std::move(*save.Saved);
  // What was set aside on the way is told, but it is no failure of this save.
  if (!save.Note.empty()) ReportError(save.Note);
  if (!save.Error.empty()) return std::move(save.Error);
  return std::nullopt;
}

}  // namespace gridon
