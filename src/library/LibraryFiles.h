// The plain and the scrambled library files: reading and checking them whole, rebuilding one.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameConstants.h"
#include "core/PuzzleLines.h"
#include "core/RandomSource.h"
#include "library/FileChannel.h"

namespace gridon {

inline constexpr const char* kPlainLibraryName = "Puzzles.all";
inline constexpr const char* kScrambledLibraryName = "Puzzles.dat";

// Exactly 10000 lines of 81 bytes and CR LF.
inline constexpr std::uint64_t kScrambledLibraryBytes = 10000 * 83;
// Plain lines may run past their 81 characters, but a file this large is not a library; the
// bound keeps a huge file from being read at all.
inline constexpr std::uint64_t kPlainLibraryMaxBytes = 16 * 1024 * 1024;

// Puzzle lines indexed by puzzle number 1..10000; index 0 stays empty.
using PuzzleTable = PuzzleLines;

// Every function below takes a file by its full path and returns nothing on success, or one
// line for the player naming the file and, where one is at fault, the line and what is wrong.
// On failure `puzzles` is left as it was.

// What is wrong with one line of a plain library (its first 81 characters count), or nothing
// when the game takes it: a sound puzzle line with 20 to 40 givens, which it sets in `givens`,
// whose givens allow no solution but the line's own.
std::optional<std::string> FindPlainLineFault(std::string_view line, int& givens);

// What reading a plain library found: its faults, each naming the file and, where one is at
// fault, the line; how many sound lines it has for each number of givens; and the sound lines,
// which the game takes only when there is no fault.
struct PlainLibraryScan {
  std::vector<std::string> Faults;
  std::array<int, kMostLibraryGivens + 1> PuzzlesByGivens{};
  PuzzleTable Lines;
};

// Reads and checks a plain library. Lines may end with CR LF or LF, the last one may lack its
// line end, and empty lines after line 10000 are ignored; a longer line keeps its first 81
// characters. The game stops at the first fault; a maintainer's check goes on to them all.
enum class FaultsWanted { First, All };
PlainLibraryScan ScanPlainLibrary(FileChannel& channel, const std::filesystem::path& file,
                                  FaultsWanted wanted);

// ScanPlainLibrary up to the first fault, which it returns.
std::optional<std::string> ReadPlainLibrary(FileChannel& channel, const std::filesystem::path& file,
                                            PuzzleTable& puzzles);

// Restarts the scrambling, then reads, unscrambles and checks a scrambled library.
std::optional<std::string> ReadScrambledLibrary(FileChannel& channel, RandomSource& random,
                                                const std::filesystem::path& file,
                                                PuzzleTable& puzzles);

// Restarts the scrambling and writes the 10000 lines scrambled into a new temporary file in
// the folder of `file`, then renames it over `file`: `file` is either left as it was or
// replaced whole. The lines must have passed the checks.
std::optional<std::string> WriteScrambledLibrary(FileChannel& channel, RandomSource& random,
                                                 const PuzzleTable& puzzles,
                                                 const std::filesystem::path& file);

// Reads and checks the plain library `plainFile` completely, and only then writes it as the
// scrambled library `scrambledFile`. A faulty plain library leaves `scrambledFile` untouched.
std::optional<std::string> RebuildScrambledLibrary(FileChannel& channel, RandomSource& random,
                                                   const std::filesystem::path& plainFile,
                                                   const std::filesystem::path& scrambledFile);

// RebuildScrambledLibrary, then ReadScrambledLibrary of `scrambledFile`, with the same result,
// messages and random source afterwards. When the file holds exactly the bytes just written,
// their lines are the checked plain ones and are taken without checking each one again.
// When the rebuilt file cannot be written (a folder the player may not write to, a full disk),
// the checked plain lines are taken all the same, with the random source as after the read,
// `scrambledFile` stays as it was, and `notUpdated` says so and why, for standard error.
std::optional<std::string> RebuildAndReadScrambledLibrary(
    FileChannel& channel, RandomSource& random, const std::filesystem::path& plainFile,
    const std::filesystem::path& scrambledFile, PuzzleTable& puzzles,
    std::optional<std::string>& notUpdated);

}  // namespace gridon
