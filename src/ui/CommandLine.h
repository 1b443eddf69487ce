// The game's command line, read with Qt's parser: no argument plays; --write-puzzle-set writes
// "Puzzles.txt"; --help, --help-all and --version answer and end.
#pragma once

#include <QStringList>
#include <string>

namespace gridon {

enum class StartupMode { Play, WritePuzzleSet };

struct CommandLine {
  StartupMode Mode = StartupMode::Play;
  bool ShowHelp = false;
  // The help text with the toolkit's own options as well.
  bool ShowHelpAll = false;
  bool ShowVersion = false;
  // Set when an argument is not understood; the program then prints the usage and fails.
  std::string Error;
};

// `arguments` as QCoreApplication::arguments() gives them: the program first, and without the
// toolkit's own options once QApplication has taken them out.
CommandLine ParseCommandLine(const QStringList& arguments);

// `arguments` without the toolkit's own options (-platform NAME, -style=NAME, --reverse and so
// on), as QApplication would take them out: the game's own options can then be judged before
// the toolkit starts, which it cannot do without a display.
QStringList WithoutToolkitOptions(const QStringList& arguments);

std::string UsageText();
// The usage and then the toolkit's own options, for --help-all.
std::string FullUsageText();
// "gridon" and the version.
std::string VersionText();

}  // namespace gridon
