// The batch generator's run: puzzles of a range into one file of puzzle lines, in order.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "generator/OrderedGeneration.h"

namespace gridon {

struct BatchResult {
  // Complete lines in the file, puzzles range.From onwards.
  std::int64_t LinesWritten = 0;
  // Set when the file could not be written; the file then holds only complete lines.
  std::optional<std::string> Error;
  // True when `stop` ended the run early.
  bool Stopped = false;
};

// Writes puzzles range.From..range.To to `output` (created or cut to length 0), each as its
// puzzle line and CR LF, byte for byte what the puzzle-set writer writes for the same numbers.
// `progress`, when set, is called on the calling thread after each line with the count so far.
BatchResult WritePuzzleRange(PuzzleRange range, int jobs, const std::filesystem::path& output,
                             const std::atomic<bool>& stop,
                             const std::function<void(std::int64_t)>& progress = nullptr);

}  // namespace gridon
