// The game's command line, read with Qt's parser: no argument plays; --puzzle TEXT plays that
// puzzle once start-up has dealt; --write-puzzle-set writes "Puzzles.txt"; --print-sheet writes a
// puzzle sheet as PDF (of one level with --level); --help, --help-all and --version answer and end.
#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "core/GameConstants.h"
#include "print/PrintLayout.h"
#include "print/PuzzleSheet.h"
#include "solver/Levels.h"

namespace gridon {

enum class StartupMode { Play, WritePuzzleSet, PrintSheet };

struct CommandLine {
  StartupMode Mode = StartupMode::Play;
  bool ShowHelp = false;
  // The help text with the toolkit's own options as well.
  bool ShowHelpAll = false;
  bool ShowVersion = false;
  // The text of --puzzle, as given; read as a puzzle before any window opens.
  std::optional<std::string> Puzzle;
  // With --print-sheet: the PDF file, the givens (--givens), the puzzles (--count) and the
  // puzzles to a page (--per-page).
  std::string SheetFile;
  int SheetClues = kMostDifficultyGivens;
  int SheetCount = kDefaultSheetPuzzles;
  int SheetPerPage = kLargeSheetPage;
  // --level: the sheet puzzles' level; Level::Ungraded for any.
  Level SheetLevel = Level::Ungraded;
  // Set when an argument is not understood; the program then prints the usage and fails.
  std::string Error;
};

// The program's arguments, byte for byte: bytes that are not UTF-8 ride along as the lone
// surrogates U+DC80 to U+DCFF, which ParseCommandLine turns back into those bytes for a file's
// name or a puzzle's text, so neither is silently rewritten.
QStringList ArgumentsFromBytes(int argc, const char* const argv[]);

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
