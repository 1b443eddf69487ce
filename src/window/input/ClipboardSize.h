// The size of the clipboard's text, learnt from its owner before any of the text is taken.
#pragma once

#include <cstdint>
#include <optional>

namespace gridon {

// How many bytes of text another program's clipboard holds, or nothing when the platform or the
// owner cannot tell, or this program owns the clipboard; the text must then be read to be
// judged. On X11 the owner is asked to put the text where its size alone can be read; a text
// too long to send at once is let through piece by piece, each one dropped as it comes, so
// memory stays flat whatever its size.
std::optional<std::uint64_t> ClipboardTextBytes();

}  // namespace gridon
