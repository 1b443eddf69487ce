// The game's command line: no argument plays; --write-puzzle-set writes "Puzzles.txt".
#pragma once

#include <string>
#include <vector>

namespace gridon {

enum class StartupMode { Play, WritePuzzleSet };

struct CommandLine {
  StartupMode Mode = StartupMode::Play;
  bool ShowHelp = false;
  // Set when an argument is not understood; the program then prints the usage and fails.
  std::string Error;
};

// `arguments` without the program's name, and without the toolkit's own options.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText(const std::string& programName);

}  // namespace gridon
