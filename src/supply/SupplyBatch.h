// Many puzzles of one order from one seed, made by several threads and handed over in order.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>

#include "supply/PuzzleMaker.h"

namespace gridon {

// The seed of puzzle `index` of a batch: each puzzle depends on the batch's seed and its own
// number alone, so any number of threads makes the same batch.
std::uint64_t PuzzleSeed(std::uint64_t batchSeed, int index);

struct BatchOutcome {
  int Made = 0;
  // Stopped from outside before every puzzle was made.
  bool Stopped = false;
  // A puzzle could not be made within the order's attempts; the batch ends there.
  bool GaveUp = false;
};

// Makes puzzles 0 to count - 1 of `order` with `jobs` threads and calls `deliver` with each, in
// their order, on the calling thread. Only a few puzzles are made ahead of the one awaited, so
// memory stays small whatever the count.
BatchOutcome MakeBatch(const PuzzleOrder& order, int count, std::uint64_t seed, int jobs,
                       std::stop_token stop,
                       const std::function<void(int index, const MadePuzzle&)>& deliver);

}  // namespace gridon
