// The maintainer's check of a plain library: the game's own reading of "Puzzles.all", going on
// past the first fault to name every one.
#include "library/LibraryCheck.h"

#include "library/FileChannel.h"
#include "library/LibraryFiles.h"

namespace gridon {

LibraryCheckReport CheckPlainLibraryFile(const std::filesystem::path& file) {
  FileChannel channel;
  PlainLibraryScan scan = ScanPlainLibrary(channel, file, FaultsWanted::All);
  LibraryCheckReport report;
  report.Accepted = scan.Faults.empty();
  report.Faults = std::move(scan.Faults);
  report.PuzzlesByGivens = scan.PuzzlesByGivens;
  return report;
}

}  // namespace gridon
