// The column of ten digit buttons at the window's right, spread over the height of the board.
#pragma once

#include <array>

#include "window/input/DigitButton.h"

namespace gridon {

using DigitButtons = std::array<DigitButton*, 10>;

// Creates DigitButton(0) to DigitButton(9) as children of `parent`, not yet laid out. They never
// take the keyboard focus, which stays on the hidden focus holder.
DigitButtons CreateDigitButtons(QWidget* parent);

// Lays the buttons out from the board's near edge to its far edge at `left`: tops spread by
// tenths of the span, every size and every gap read back from the buttons themselves, so the
// column has no gaps wherever a top was rounded to a whole pixel. Captions "0" to "9".
void LayOutDigitColumn(const DigitButtons& buttons, int left, int nearEdge, int farEdge);

}  // namespace gridon
