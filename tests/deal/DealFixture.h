// Test helpers for dealing: chosen draws, a fixed clock and puzzle lines with known contents.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/GameState.h"
#include "core/Geometry.h"
#include "deal/DealDraws.h"
#include "support/FixedClock.h"
#include "support/RecordingWindow.h"
#include "support/SolutionGrid.h"

namespace gridon::testing {

// Hands out the chosen draws in turn (then 0) and records every draw and reseed.
class ScriptedDraws : public DealDraws {
 public:
  explicit ScriptedDraws(std::vector<float> draws = {}) : draws_(std::move(draws)) {}
  float Draw() override {
    Log.push_back("Draw");
    return next_ < draws_.size() ? draws_[next_++] : 0.0f;
  }
  void SeedFromClock(float secondsSinceMidnight) override {
    Log.push_back("Seed");
    Seeds.push_back(secondsSinceMidnight);
  }

  std::vector<std::string> Log;
  std::vector<float> Seeds;

 private:
  std::vector<float> draws_;
  std::size_t next_ = 0;
};

// A pick draw followed by sixteen order draws, all of one value.
inline std::vector<float> DealDrawsOf(float pick, float orders) {
  std::vector<float> draws(17, orders);
  draws[0] = pick;
  return draws;
}

// The shared solution grid, with no symmetry a wrong shuffle could hide behind.
inline int BaseDigit(int x, int y) { return SolutionDigit(x, y); }

// The puzzle line of the base grid with its digits moved on by `shift` (mod 9), the first
// `givens` cells of a scattered order marked as givens.
inline std::string FixtureLine(int givens, int shift = 0) {
  std::string line(81, '?');
  for (int j = 0; j < 81; ++j) {
    const int digit = (BaseDigit(j / 9, j % 9) - 1 + shift) % 9 + 1;
    const bool isGiven = (j * 37) % 81 < givens;
    line[j] = static_cast<char>((isGiven ? 'A' : '1') + digit - 1);
  }
  return line;
}

inline int CountGivens(const GameState& state) {
  int count = 0;
  for (const auto& column : state.Given) {
    for (std::int32_t digit : column) count += digit != 0 ? 1 : 0;
  }
  return count;
}

// A state with the geometry computed and an empty library.
class DealTest : public ::testing::Test {
 protected:
  DealTest() { ComputeCellRectangles(state); }

  // Puts `line` into the library as puzzle `number`, listed under `clues` givens.
  void AddPuzzle(int clues, int number, std::string line) {
    state.Puzzles[static_cast<std::size_t>(number)] = std::move(line);
    state.ClueIndex.Add(clues, number);
  }

  GameState state;
  RecordingWindow window{state};
  FixedClock clock{43200.5f};
};

}  // namespace gridon::testing
