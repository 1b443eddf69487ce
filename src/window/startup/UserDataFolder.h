// The user's data and config folders for the game's own files, as the XDG base-directory rules
// name them.
#pragma once

#include <filesystem>
#include <string>

namespace gridon {

// $XDG_DATA_HOME/<programName> when XDG_DATA_HOME holds an absolute path, else
// ~/.local/share/<programName>: the rules ignore a relative path, which would otherwise be read
// from whatever the working folder is.
std::filesystem::path UserDataFolder(const std::string& programName);
// The same for settings: $XDG_CONFIG_HOME/<programName>, else ~/.config/<programName>.
std::filesystem::path UserConfigFolder(const std::string& programName);

}  // namespace gridon
