// The scale the window shows the board at, in eighths from 100 % to 300 %: what fits a window
// the player has dragged, and which zoom step a scale is.
#pragma once

namespace gridon {

// 8 eighths are 100 %, the board as designed; 24 are 300 %.
inline constexpr int kEighthsAt100 = 8;
inline constexpr int kMostEighths = 24;

// A length of the drawing area at 100 %, at `eighths`, rounded as the zoom rounds it.
int ScaledLength(int lengthAt100, int eighths);

// The largest scale at which an area `width` x `height` at 100 % fits into `roomWidth` x
// `roomHeight`: 100 % when not even that fits, 300 % at most.
int FittingEighths(int width, int height, int roomWidth, int roomHeight);

// The zoom step (100, 150 or 200 percent) a scale is, or 0 for a scale between the steps.
int ZoomPercentOf(int eighths);

// The scale of a zoom step's percent; 100 % for anything that is no step.
int EighthsOfZoom(int percent);

}  // namespace gridon
