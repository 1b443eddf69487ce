// A hint's picture painted over the board: the step's candidates, those it strikes out, its
// links, a fish's lines and a colouring's two colours.
#pragma once

class QPainter;

namespace gridon {

struct StepPicture;

// Paints `picture` in the board's pixels at 100 % (the drawing area's, the painter translated to
// the board's corner and scaled to the zoom), never outside the board's cells.
void PaintStepPicture(QPainter& painter, const StepPicture& picture);

}  // namespace gridon
