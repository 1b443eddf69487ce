// The game's command line.
#include "ui/CommandLine.h"

namespace gridon {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine parsed;
  for (const std::string& argument : arguments) {
    if (argument == "--write-puzzle-set") {
      parsed.Mode = StartupMode::WritePuzzleSet;
    } else if (argument == "--help" || argument == "-h") {
      parsed.ShowHelp = true;
    } else {
      parsed.Error = "unknown argument: " + argument;
      return parsed;
    }
  }
  return parsed;
}

std::string UsageText(const std::string& programName) {
  return "Usage: " + programName +
         " [--write-puzzle-set]\n"
         "  (no argument)         play Gridon\n"
         "  --write-puzzle-set    generate puzzles 1 to 10000 into Puzzles.txt beside the\n"
         "                        program, showing the work in the window, then end\n"
         "  -h, --help            show this text\n";
}

}  // namespace gridon
