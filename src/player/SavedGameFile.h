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

struct SavedGameLoad {
  std::optional<SavedGame> Game;
  // One line naming the file and why it was refused; empty when there is a game or no file.
  std::string Error;
};

// The suffix a refused file is renamed with, so the next save does not overwrite it.
inline constexpr const char* kRefusedSavedGameSuffix = ".bad";

// Reads the game saved in `file`. No file: no game and no error. Anything else that is not a
// sound saved game (not a regular file, unreadable, longer than kMostSavedGameBytes, or refused
// by ParseSavedGame) is renamed to `file` + ".bad", replacing an older one, and reported. Never
// waits on a FIFO or device and never reads more than kMostSavedGameBytes + 1 bytes.
SavedGameLoad ReadSavedGameFile(const std::filesystem::path& file);

}  // namespace gridon
