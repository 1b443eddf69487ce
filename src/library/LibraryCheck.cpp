// The maintainer's check of a plain library: the game's own line checks on every line, its file
// rules afterwards, and the game's reader as the last word on whether the file is accepted.
#include "library/LibraryCheck.h"

#include "core/GameConstants.h"
#include "core/GameState.h"
#include "library/FileChannel.h"
#include "library/LibraryFiles.h"
#include "library/PuzzleLine.h"

namespace gridon {

LibraryCheckReport CheckPlainLibraryFile(const std::filesystem::path& file) {
  LibraryCheckReport report;
  const std::string name = file.filename().string();
  FileChannel channel;
  const auto size = FileChannel::Exists(file) && channel.Open(file, FileChannel::Mode::Read)
                        ? channel.Size()
                        : std::nullopt;
  if (!size || *size > kPlainLibraryMaxBytes) {
    channel.Close();
    // The game's reader words what is wrong with a file it cannot read at all.
    PuzzleTable unused;
    report.Faults.push_back(
        ReadPlainLibrary(channel, file, unused).value_or(name + " cannot be read."));
    return report;
  }
  std::string line;
  bool tooLong = false;
  int lineNumber = 0;
  int extraLines = 0;
  int firstExtraLine = 0;
  while (channel.ReadLine(line, kPuzzleLineLength, tooLong)) {
    ++lineNumber;
    if (lineNumber > kLibrarySize) {
      // Blank lines after the last puzzle are harmless, as the game reads them.
      if (line.empty() && !tooLong) continue;
      if (extraLines++ == 0) firstExtraLine = lineNumber;
      continue;
    }
    int givens = 0;
    if (const auto fault = FindPlainLineFault(line, givens)) {
      report.Faults.push_back(name + ", line " + std::to_string(lineNumber) + ": " + *fault + ".");
    } else {
      ++report.PuzzlesByGivens[static_cast<std::size_t>(givens)];
    }
  }
  const bool failed = channel.Failed();
  channel.Close();
  if (failed) report.Faults.push_back(name + " could not be read to its end.");
  if (extraLines > 0) {
    report.Faults.push_back(name + ", line " + std::to_string(firstExtraLine) + ": a library has " +
                            std::to_string(kLibrarySize) + " lines, and this one has " +
                            std::to_string(extraLines) + " more.");
  }
  if (lineNumber < kLibrarySize) {
    report.Faults.push_back(name + " has " + std::to_string(lineNumber) + " lines; a library has " +
                            std::to_string(kLibrarySize) + ".");
  }
  for (int givens = kFewestDifficultyGivens; givens <= kMostDifficultyGivens; ++givens) {
    if (report.PuzzlesByGivens[static_cast<std::size_t>(givens)] == 0) {
      report.Faults.push_back(name + " has no puzzle with " + std::to_string(givens) +
                              " givens, which the Difficulty menu offers.");
    }
  }
  if (report.Faults.empty()) {
    PuzzleTable puzzles;
    if (auto fault = ReadPlainLibrary(channel, file, puzzles)) report.Faults.push_back(*fault);
  }
  report.Accepted = report.Faults.empty();
  return report;
}

}  // namespace gridon
