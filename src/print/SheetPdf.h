// `gridon --print-sheet`: a sheet of puzzles and their solutions written as a PDF file.
#pragma once

#include <filesystem>
#include <ostream>

#include "core/Clock.h"
#include "core/GameConstants.h"
#include "print/PrintLayout.h"
#include "print/PuzzleSheet.h"
#include "solver/Levels.h"

namespace gridon {

struct SheetRequest {
  std::filesystem::path File;
  int Clues = kMostDifficultyGivens;
  int Count = kDefaultSheetPuzzles;
  int PerPage = kLargeSheetPage;
  // The puzzles' level; Level::Ungraded deals from every level, as the game's "Any Level".
  gridon::Level Level = gridon::Level::Ungraded;
};

// Loads the library from `programDir` as start-up does, deals the sheet and writes it to the
// file through a temporary file in the same folder, so that a failed write leaves nothing
// behind. Each puzzle's level is printed under its number. Returns the program's exit status: 0
// written, 1 when the library or the file fails, with a message on `errors`. Needs a Qt application
// object, not a display.
int WritePuzzleSheetPdf(const SheetRequest& request, const std::filesystem::path& programDir,
                        const Clock& clock, std::ostream& errors);

}  // namespace gridon
