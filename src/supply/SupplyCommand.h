// gridon-generate's made puzzles: --level, --technique and --today, written one a line.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "supply/PuzzleMaker.h"

namespace gridon {

// What to make, its names already read.
struct SupplyRun {
  PuzzleOrder Order;
  int Count = 1;
  std::uint64_t Seed = 0;
  int Jobs = 1;
  // Progress and the summary on `err`; faults are written there anyway.
  bool Quiet = false;
  // A progress line redrawn in place, for a terminal.
  bool ShowProgress = false;
};

// "3.5.4...\tFiendish\t412": the puzzle row by row, "." for an empty cell, its level and score.
std::string MadePuzzleText(const MadePuzzle& puzzle);

// Makes the run's puzzles, writes each to `out` as it comes, in order, and returns the exit
// status: 0 when all were made and written, 1 when the output failed or a puzzle could not be
// made, 128 + the signal when `interrupt` (with `signal`) stopped it.
int RunSupply(const SupplyRun& run, std::FILE* out, std::FILE* err,
              const std::atomic<bool>& interrupt, const std::atomic<int>* signal = nullptr);

}  // namespace gridon
