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

// A puzzle with 24 givens and exactly one solution (line 1038 of the shipped library): every
// fixture puzzle with 24 givens or more keeps its givens, so it has one solution too.
inline constexpr std::string_view kUniqueBase =
    "1234579FH48FB391577E918F23D26G8IC54151H67D3B939D52178F645I1B8G39C2G684A5H7A3D5692";

// Puzzle n of a fixture library: the unique base puzzle with its digits relabelled by the n-th
// permutation of 1..9 (so every line differs), and exactly `givens` letters: the base's givens
// with more spread over the board, or, below 24, only some of them (such a line is refused by
// the givens limits anyway).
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
  const auto baseGiven = [](int k) { return kUniqueBase[static_cast<std::size_t>(k)] >= 'A'; };
  const auto baseDigit = [](int k) {
    const char c = kUniqueBase[static_cast<std::size_t>(k)];
    return c >= 'A' ? c - 'A' + 1 : c - '0';
  };
  // 37 is prime to 81, so k -> (37k + n) mod 81 ranks the cells in an order that differs by n.
  std::array<int, 81> byRank{};
  for (int k = 0; k < 81; ++k) byRank[static_cast<std::size_t>((37 * k + n) % 81)] = k;
  std::array<bool, 81> given{};
  int count = 0;
  const bool keepBase = givens >= 24;
  for (int k = 0; k < 81 && keepBase; ++k) {
    given[static_cast<std::size_t>(k)] = baseGiven(k);
    count += baseGiven(k) ? 1 : 0;
  }
  for (int rank = 0; rank < 81 && count < givens; ++rank) {
    const int k = byRank[static_cast<std::size_t>(rank)];
    if (given[static_cast<std::size_t>(k)] || (!keepBase && !baseGiven(k))) continue;
    given[static_cast<std::size_t>(k)] = true;
    ++count;
  }
  std::string line(81, '?');
  for (int k = 0; k < 81; ++k) {
    const int digit = relabel[static_cast<std::size_t>(baseDigit(k) - 1)];
    const bool isGiven = given[static_cast<std::size_t>(k)];
    line[static_cast<std::size_t>(k)] = static_cast<char>((isGiven ? 'A' : '1') + digit - 1);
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

// The plain file of puzzles 1..10000, each line followed by `lineEnd`; `puzzles` is a vector of
// lines or the game's own table.
template <typename Lines>
std::string PlainText(const Lines& puzzles, std::string_view lineEnd = "\r\n") {
  std::string text;
  for (std::size_t n = 1; n < puzzles.size(); ++n) {
    text += std::string_view(puzzles[n]);
    text += lineEnd;
  }
  return text;
}

// The scrambled file of puzzles 1..10000, made with the game's own transform.
template <typename Lines>
std::string ScrambledText(const Lines& puzzles) {
  RandomSource random;
  RestartScrambling(random);
  std::string text;
  for (std::size_t n = 1; n < puzzles.size(); ++n) {
    std::string line(std::string_view(puzzles[n]).substr(0, 81));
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
