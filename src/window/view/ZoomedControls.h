// The controls over the drawing area at a zoom: their places, sizes and fonts scaled with it.
#pragma once

class QWidget;

namespace gridon {

// Scales every control inside `area` to `zoom` times the place, size and font it had at 100 %,
// which each remembers the first time it is zoomed. Edges are rounded, not sizes, so controls
// that meet at 100 % still meet.
void ZoomControls(QWidget& area, double zoom);

}  // namespace gridon
