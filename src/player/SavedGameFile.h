// The saved game on disk: written whole or not at all, and read without trusting the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "player/SavedGame.h"

namespace gridon {

// Writes the game to `file`, creating its folder when needed, through a temporary file in the
// same folder that is forced to disk and then renamed over `file`: whatever happens, `file`
// holds either the old game or the new one. Returns why it failed, naming the file, or nothing.
std::optional<std::string> WriteSavedGameFile(const std::filesystem::path& file,
                                              const SavedGame& saved);

struct NewSavedGameFile {
  bool Written = false;
  // The name was taken (by another copy of the game, say) before the file could be put there.
  bool NameTaken = false;
  // Why it failed, naming the file; empty when written or when the name was taken.
  std::string Error;
};

// As WriteSavedGameFile, but only under a name that nothing holds yet: whatever stands there
// already is left as it is.
NewSavedGameFile WriteNewSavedGameFile(const std::filesystem::path& file, const SavedGame& saved);

// Whether `candidate` has the form of a temporary file a save of `file` makes:
// "<name of file>.XXXXXX", six letters or digits, in any folder.
bool IsSaveTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& file);

struct SavedGameLoad {
  std::optional<SavedGame> Game;
  // One line naming the file and why it was refused; empty when there is a game or no file.
  std::string Error;
  // The file holds a game in a newer format than this build reads: left where it is, unread.
  bool Newer = false;
};

// The suffix a refused file is renamed with, so the next save does not overwrite it.
inline constexpr const char* kRefusedSavedGameSuffix = ".bad";

// Reads the game saved in `file`. No file: no game and no error. A game a newer Gridon saved is
// reported and left untouched. Anything else that is not a sound saved game (not a regular file,
// unreadable, longer than kMostSavedGameBytes, or refused by ParseSavedGame) is renamed to
// `file` + ".bad" (".bad.2" and on when that is taken: never over a file set aside before), and
// reported. Never waits on a FIFO or device and never reads more than kMostSavedGameBytes + 1
// bytes.
SavedGameLoad ReadSavedGameFile(const std::filesystem::path& file);

// The game in `file` as it stands, or nothing when there is none or it is not sound; touches
// nothing, so another copy of the game may look at the same file at the same time.
std::optional<SavedGame> ReadSavedGameAsItIs(const std::filesystem::path& file);

}  // namespace gridon
