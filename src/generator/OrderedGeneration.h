// Puzzles generated on several threads and handed over one by one in the order of their numbers.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace gridon {

// Puzzle numbers From..To, both included.
struct PuzzleRange {
  std::int32_t From = 1;
  std::int32_t To = 10000;
};

// Generates every puzzle of `range` on `jobs` worker threads with the headless GeneratePuzzle, a
// function of the puzzle number alone. `deliver` runs on the calling thread with each number and
// its puzzle line (81 characters, no line end), in rising order of the numbers; it returns false
// to stop the run. The run also stops once `stop` becomes true: workers finish the puzzle in
// hand (a fraction of a millisecond), and nothing after the last delivered puzzle is delivered.
// Returns how many puzzles were delivered.
std::int64_t GenerateInOrder(PuzzleRange range, int jobs, const std::atomic<bool>& stop,
                             const std::function<bool(std::int32_t, const std::string&)>& deliver);

}  // namespace gridon
