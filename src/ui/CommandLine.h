// The game's command line, read with Qt's parser: no argument plays; --puzzle TEXT plays that
// puzzle once start-up has dealt; --write-puzzle-set writes "Puzzles.txt"; --print-sheet writes a
// puzzle sheet as PDF; --help and --version answer and end.
#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "core/GameConstants.h"
#include "player/PrintLayout.h"
#include "player/PuzzleSheet.h"

namespace gridon {

enum class StartupMode { Play, WritePuzzleSet, PrintSheet };

struct CommandLine {
  StartupMode Mode = StartupMode::Play;
  bool ShowHelp = false;
  bool ShowVersion = false;
  // The text of --puzzle, as given; read as a puzzle before any window opens.
  std::optional<std::string> Puzzle;
  // With --print-sheet: the PDF file, the givens (--givens), the puzzles (--count) and the
  // puzzles to a page (--per-page).
  std::string SheetFile;
  int SheetClues = kMostDifficultyGivens;
  int SheetCount = kDefaultSheetPuzzles;
  int SheetPerPage = kLargeSheetPage;
  // Set when an argument is not understood; the program then prints the usage and fails.
  std::string Error;
  // The error lies in a value of the game's own options, which every option was read for: the
  // toolkit's options cannot mend it, so it stands before the toolkit starts.
  bool ErrorInOwnOptions = false;
};

// `arguments` as QCoreApplication::arguments() gives them: the program first, and without the
// toolkit's own options once QApplication has taken them out.
CommandLine ParseCommandLine(const QStringList& arguments);

std::string UsageText();
// "gridon" and the version.
std::string VersionText();

}  // namespace gridon
