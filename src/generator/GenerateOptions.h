// The command line of the batch generator, gridon-generate.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "generator/OrderedGeneration.h"

namespace gridon {

struct GenerateOptions {
  PuzzleRange Range;
  // Worker threads; 0 means one per processor core.
  int Jobs = 0;
  std::filesystem::path Output = "Puzzles.txt";
  bool Quiet = false;
  bool Help = false;
  bool Version = false;
  // Set by --check FILE: check that file as a library instead of generating anything.
  std::optional<std::filesystem::path> Check;
  // Set by --grade FILE: grade every puzzle line of that file instead of generating anything.
  std::optional<std::filesystem::path> Grade;
  // Set by --explain TEXT: print the solving path of that puzzle, in any form Paste accepts.
  std::optional<std::string> Explain;

  // Made puzzles instead of library lines. The names are read by the caller, which knows the
  // levels and techniques.
  // --level NAME|N with --givens N: puzzles of that level with that many givens.
  std::optional<std::string> Level;
  int Givens = 0;
  // --technique NAME: practice puzzles whose hardest step is that technique.
  std::optional<std::string> Technique;
  // --count K: how many; 1 when not given.
  int Count = 1;
  // --seed S: the batch's seed; drawn from the clock when not given.
  std::optional<std::uint64_t> Seed;
  // --today, with --date YYYY-MM-DD (text read by the caller) for another day than today.
  bool Today = false;
  std::optional<std::string> Date;
};

// The options of `arguments` (without the program name), or a message saying what is wrong.
// Each option takes its value as the next argument or after "=": "--from 5" or "--from=5".
// An option given twice is refused rather than one of its values silently dropped.
std::variant<GenerateOptions, std::string> ParseGenerateOptions(
    const std::vector<std::string>& arguments);

std::string GenerateUsage(std::string_view program);

}  // namespace gridon
