// Loading the puzzle library and building the clue-count index.
#include "library/LibraryLoader.h"

#include <algorithm>

#include "library/FileChannel.h"
#include "library/LibraryFiles.h"
#include "library/PuzzleLine.h"
#include "library/RebuildTemporaries.h"

namespace gridon {

std::optional<std::string> LoadPuzzles(GameState& state, RandomSource& random,
                                       const std::filesystem::path& programDir,
                                       std::optional<std::string>* notUpdated) {
  FileChannel channel;
  const auto plainFile = programDir / kPlainLibraryName;
  const auto scrambledFile = programDir / kScrambledLibraryName;
  RemoveStaleTemporaryFiles(scrambledFile);
  // Read back in every case, also right after a rebuild: the game plays what is on disk.
  PuzzleTable puzzles;
  std::optional<std::string> rebuildFault;
  const auto fault = FileChannel::Exists(plainFile)
                         ? RebuildAndReadScrambledLibrary(channel, random, plainFile, scrambledFile,
                                                          puzzles, rebuildFault)
                         : ReadScrambledLibrary(channel, random, scrambledFile, puzzles);
  if (notUpdated != nullptr) *notUpdated = rebuildFault;
  if (fault) return fault;
  state.Puzzles = std::move(puzzles);
  return std::nullopt;
}

bool BuildClueIndex(GameState& state) {
  state.ClueIndex.Clear();
  const auto last = std::min(state.Puzzles.size(), static_cast<std::size_t>(kLibrarySize) + 1);
  for (std::size_t n = 1; n < last; ++n) {
    // A count outside 20..40 is refused by the table; a checked library has none.
    state.ClueIndex.Add(ClueCount(state.Puzzles[n]), static_cast<std::int32_t>(n));
    if (state.QuitFlag) return false;
  }
  return true;
}

}  // namespace gridon
