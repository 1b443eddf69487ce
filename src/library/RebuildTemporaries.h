// The temporary files a rebuild of a library file writes: their names, and clearing away those
// that an interrupted rebuild left behind.
#pragma once

#include <filesystem>

namespace gridon {

// A new name in the folder of `file` for the temporary file of one attempt at rebuilding it:
// "<name>.<clock ticks in hex>-<attempt>.tmp". Creation must still be exclusive: another copy of
// the program may have made the same name.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& file, int attempt);

// Whether `candidate` has the form of a name TemporaryNameFor gives for `file`, in any folder.
bool IsTemporaryNameFor(const std::filesystem::path& candidate, const std::filesystem::path& file);

// Removes the temporary files of `file` in its folder that a killed rebuild left. A rebuild
// running in another copy of the program holds its file locked while it writes; that file
// stays. Removes nothing it cannot, and reports nothing: a leftover is only wasted space.
void RemoveStaleTemporaryFiles(const std::filesystem::path& file);

}  // namespace gridon
