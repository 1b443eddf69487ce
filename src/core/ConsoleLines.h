// Lines for standard output and standard error through C stdio, so that the game's programs
// need no iostreams: their start-up would build the standard streams and locale for a few lines.
#pragma once

#include <string_view>

namespace gridon {

// The text as it stands, on standard output.
void WriteOut(std::string_view text);

// The text as it stands, on standard error.
void WriteErr(std::string_view text);

// "gridon: <message>" and a line end, on standard error.
void ReportError(std::string_view message);

}  // namespace gridon
