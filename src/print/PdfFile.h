// Putting a finished PDF in its file: only ever over a regular file, and whole or not at all.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <optional>
#include <string>

namespace gridon {

// Writes `pdf` to `file`, named by its bytes as they stand, through a temporary file beside it
// that is renamed over the file once complete: a failed write leaves the old file, or nothing.
// An existing file that is not a regular one (a folder, a device, a FIFO, a socket) is refused
// untouched; a link is followed to its target. Returns why it failed, or nothing.
std::optional<std::string> WritePdfFile(const std::filesystem::path& file, const QByteArray& pdf);

}  // namespace gridon
