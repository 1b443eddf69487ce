// The game's command line, read with Qt's parser: no argument plays; --puzzle TEXT plays that
// puzzle once start-up has dealt; --write-puzzle-set writes "Puzzles.txt"; --help and --version
// answer and end.
#pragma once

#include <QStringList>
#include <optional>
#include <string>

namespace gridon {

enum class StartupMode { Play, WritePuzzleSet };

struct CommandLine {
  StartupMode Mode = StartupMode::Play;
  bool ShowHelp = false;
  bool ShowVersion = false;
  // The text of --puzzle, as given; read as a puzzle before any window opens.
  std::optional<std::string> Puzzle;
  // Set when an argument is not understood; the program then prints the usage and fails.
  std::string Error;
};

// `arguments` as QCoreApplication::arguments() gives them: the program first, and without the
// toolkit's own options once QApplication has taken them out.
CommandLine ParseCommandLine(const QStringList& arguments);

std::string UsageText();
// "gridon" and the version.
std::string VersionText();

}  // namespace gridon
