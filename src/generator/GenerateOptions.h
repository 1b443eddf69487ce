// The command line of the batch generator, gridon-generate.
#pragma once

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
};

// The options of `arguments` (without the program name), or a message saying what is wrong.
// Each option takes its value as the next argument or after "=": "--from 5" or "--from=5".
// An option given twice is refused rather than one of its values silently dropped.
std::variant<GenerateOptions, std::string> ParseGenerateOptions(
    const std::vector<std::string>& arguments);

std::string GenerateUsage(std::string_view program);

}  // namespace gridon
