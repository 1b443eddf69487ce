// Library fixtures for the tests, benchmarks and fuzz targets: sound puzzle lines, whole
// libraries and their files.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/GameState.h"
#include "core/RandomSource.h"
#include "library/Scrambling.h"
#include "support/TempFolder.h"

namespace gridon::testing {

// Puzzle n of a fixture library: one solved grid with its digits relabelled by the n-th
// permutation of 1..9 (so every line differs), and `givens` letters spread over the board.
inline std::string FixtureLine(int n, int givens) {
  std::array<int, 9> pool = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::array<int, 9> relabel{};
  int code = n;  // its digits in the factorial base pick the permutation
  for (int i = 0; i < 9; ++i) {
    const int radix = 9 - i;
    const int pick = code % radix;
    code /= radix;
    relabel[static_cast<std::size_t>(i)] = pool[static_cast<std::size_t>(pick)];
    for (int j = pick; j + 1 < radix; ++j) {
      pool[static_cast<std::size_t>(j)] = pool[static_cast<std::size_t>(j + 1)];
    }
  }
  std::string line(81, '?');
  for (int k = 0; k < 81; ++k) {
    const int x = k / 9;
    const int y = k % 9;
    const int digit = relabel[static_cast<std::size_t>((3 * y + y / 3 + x) % 9)];
    // 37 is prime to 81, so k -> (37k + n) mod 81 is a permutation: exactly `givens` letters.
    const bool given = (37 * k + n) % 81 < givens;
    line[static_cast<std::size_t>(k)] = static_cast<char>((given ? 'A' : '1') + digit - 1);
  }
  return line;
}

// Spreads puzzles 1..10000 evenly over 25..36 givens, the numbers the Difficulty menu offers.
inline int MenuGivens(int n) { return 25 + n % 12; }

// A whole library, indexed 1..10000 like GameState::Puzzles.
inline std::vector<std::string> FixtureLibrary(
    const std::function<int(int)>& givensOf = MenuGivens) {
  std::vector<std::string> puzzles(kLibrarySize + 1);
  for (int n = 1; n <= kLibrarySize; ++n) {
    puzzles[static_cast<std::size_t>(n)] = FixtureLine(n, givensOf(n));
  }
  return puzzles;
}

// The plain file of puzzles 1..10000, each line followed by `lineEnd`.
inline std::string PlainText(const std::vector<std::string>& puzzles,
                             std::string_view lineEnd = "\r\n") {
  std::string text;
  for (std::size_t n = 1; n < puzzles.size(); ++n) {
    text += puzzles[n];
    text += lineEnd;
  }
  return text;
}

// The scrambled file of puzzles 1..10000, made with the game's own transform.
inline std::string ScrambledText(const std::vector<std::string>& puzzles) {
  RandomSource random;
  RestartScrambling(random);
  std::string text;
  for (std::size_t n = 1; n < puzzles.size(); ++n) {
    std::string line = puzzles[n].substr(0, 81);
    ScrambleLine(random, line);
    text += line;
    text += "\r\n";
  }
  return text;
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

}  // namespace gridon::testing
