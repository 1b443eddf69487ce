// A second, deliberately plain generator for the tests: the set-up and search steps carried out
// one by one on the board, with the table of 16-bit used marks and a rising scan for the next
// digit. The fast generator must match it in every board, draw, window call and step count.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "core/GameState.h"
#include "core/GameWindow.h"
#include "core/RandomSource.h"

namespace gridon::testing {

// Steps counts passes of the search loop and SolutionsMet the full grids it reached; Finished
// turns true only when the search runs out, not when QuitFlag ends it.
struct LiteralCounts {
  std::int64_t Steps = 0;
  std::int32_t SolutionsMet = 0;
  bool Finished = false;
};

class LiteralGenerator {
 public:
  LiteralGenerator(GameState& state, GameWindow& window, RandomSource& random)
      : s_(state), window_(window), random_(random) {}

  LiteralCounts Generate(std::int32_t n) {
    LiteralCounts counts;
    random_.Restart(-n);
    window_.SetTitle("Gridon 1.0 - #" + std::to_string(n));
    std::bitset<81> seen;
    int distinct = 0;
    // The set-up's values are thrown away; only the number of draws matters. Repeats count for
    // nothing, and 81 r + 1 stays within 1 to 81 because r is below 1.
    while (distinct < 80) {
      const int v = static_cast<int>(81.0 * static_cast<double>(random_.Draw())) + 1;
      if (!seen[v - 1]) {
        seen.set(v - 1);
        ++distinct;
      }
    }
    for (int x = 0; x <= 8; ++x) {
      for (int y = 0; y <= 8; ++y) {
        s_.Entry[x][y] = 0;
        s_.Given[x][y] = 0;
      }
    }
    used_ = {};
    DrawAll();
    int x = 0;
    int y = 0;
    int digit = 0;
    // Each pass spends both draws even when cell 0 or 80 refuses the pair. used_ was just cleared,
    // so no digit is refused yet.
    for (;;) {
      const int t = static_cast<int>(81.0 * static_cast<double>(random_.Draw()));
      digit = static_cast<int>(9.0 * static_cast<double>(random_.Draw())) + 1;
      x = t / 9;
      y = t % 9;
      if (t != 0 && t != 80 && !Used(x, y, digit)) break;
    }
    Mark(x, y, digit, -1);
    s_.Entry[x][y] = digit;
    s_.Given[x][y] = digit;
    s_.CursorX = x;
    s_.CursorY = y;
    window_.DrawCell();

    bool found = false;
    std::int32_t counter = 0;
    int t = 0;
    DigitGrid saved{};
    for (;;) {
      ++counts.Steps;
      ++counter;
      // counter reaches 100000 on every 100000th step, so the board is redrawn and events run
      // then.
      if (counter > 99999) {
        counter = 0;
        DrawAll();
        window_.LetEventsRun();
      }
      // Checked after the yield, so a close request made during LetEventsRun returns at once, with
      // Finished still false.
      if (s_.QuitFlag) return counts;
      x = t / 9;
      y = t % 9;
      const int d = s_.Entry[x][y];
      if (s_.Given[x][y] != 0) {
        ++t;
        continue;
      }
      // The old digit's marks are cleared before the scan, or it would block itself and the digits
      // above it.
      if (d > 0) Mark(x, y, d, 0);
      int e = d + 1;
      while (e <= 9 && Used(x, y, e)) ++e;
      if (e <= 9) {
        s_.Entry[x][y] = e;
        Mark(x, y, e, -1);
        if (t < 80) {
          ++t;
          continue;
        }
        ++counts.SolutionsMet;
        // From the second full grid on, a column-then-row pair becomes a given at a cell where
        // this grid differs from the saved one.
        if (found) {
          int a = 0;
          int b = 0;
          do {
            a = static_cast<int>(9.0 * static_cast<double>(random_.Draw()));
            b = static_cast<int>(9.0 * static_cast<double>(random_.Draw()));
          } while (s_.Entry[a][b] == saved[a][b] || (a == 8 && b == 8) || (a == 0 && b == 0));
          s_.Given[a][b] = s_.Entry[a][b];
        }
        found = true;
        saved = s_.Entry;
        // Cell 80 is never a given, so clearing its marks lets the loop retry it with a higher
        // digit.
        Mark(8, 8, s_.Entry[8][8], 0);
        continue;
      }
      s_.Entry[x][y] = 0;
      s_.CursorX = x;
      s_.CursorY = y;
      --t;
      while (t > 0 && s_.Given[t / 9][t % 9] != 0) --t;
      if (t < 0) break;
    }
    s_.Entry = saved;
    counts.Finished = true;
    return counts;
  }

 private:
  // used_[unit][digit - 1][kind], kind 0 column, 1 row, 2 block; -1 marks a used digit.
  bool Used(int x, int y, int e) const {
    // The block number for x = 4, y = 7 is 3 * 1 + 2 = 5.
    return used_[x][e - 1][0] != 0 || used_[y][e - 1][1] != 0 ||
           used_[3 * (x / 3) + y / 3][e - 1][2] != 0;
  }
  void Mark(int x, int y, int e, std::int16_t value) {
    used_[x][e - 1][0] = value;
    used_[y][e - 1][1] = value;
    used_[3 * (x / 3) + y / 3][e - 1][2] = value;
  }
  void DrawAll() {
    for (s_.CursorX = 0; s_.CursorX <= 8; ++s_.CursorX) {
      for (s_.CursorY = 0; s_.CursorY <= 8; ++s_.CursorY) window_.DrawCell();
    }
  }

  GameState& s_;
  GameWindow& window_;
  RandomSource& random_;
  std::array<std::array<std::array<std::int16_t, 3>, 10>, 10> used_{};
};

}  // namespace gridon::testing
