// The statistics of solved games as the game keeps them: each game counted once, in a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/GameState.h"
#include "player/Statistics.h"

namespace gridon {

class SolvedGameTally {
 public:
  // Reads the games kept in `file` and keeps every game counted after it there. A damaged file
  // is set aside and counting starts again: the returned text says so.
  std::optional<std::string> KeepIn(std::filesystem::path file);

  // Counts the solved game of `given`, once: the same game's verdict drawn again (undo and redo
  // of its last digit) is not counted twice, and adds it to the file as it stands, what another
  // copy of the game added included. The returned text tells a failed write; damaged records
  // set aside on the way are told on standard error.
  std::optional<std::string> Count(const DigitGrid& given, const DigitGrid& solution,
                                   std::int64_t seconds, int hintsUsed);

  const Statistics& Games() const { return statistics_; }

 private:
  Statistics statistics_;
  std::filesystem::path file_;
  DigitGrid lastCounted_{};
};

}  // namespace gridon
