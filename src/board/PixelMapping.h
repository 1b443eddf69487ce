// Where the board's window pixels land on a screen with more than one device pixel per window
// pixel.
#pragma once

#include <span>
#include <vector>

namespace gridon {

// Consecutive window pixels along one axis that hold thin lines.
struct PixelRun {
  int First = 0;
  int Count = 0;
};

// One axis of the drawing area in device pixels: window pixel p covers the device pixels from
// Edge(p) up to Edge(p + 1) - 1. Every window pixel gets at least one device pixel and
// neighbouring pixels share their edge, so boxes that meet in window pixels meet on the screen
// without a seam or an overlap. Pixels of the line runs all get the same whole number of device
// pixels, so every line of the board is equally thick; the pixels between the runs share out
// what is left, evenly. A run is centred where it lies at the exact ratio, so nothing drifts by
// more than a device pixel or so from its exact place.
class AxisMapping {
 public:
  // One device pixel per window pixel.
  explicit AxisMapping(int length);
  // `lines` sorted, not overlapping, inside 0..length-1. Ratios below 1 count as 1.
  AxisMapping(int length, double ratio, std::span<const PixelRun> lines);

  int Length() const { return static_cast<int>(edges_.size()) - 1; }
  int DeviceLength() const { return edges_.back(); }
  // `p` from 0 to Length(); others are clamped.
  int Edge(int p) const;
  // The window pixel that covers `devicePixel`, clamped to the axis.
  int PixelAt(int devicePixel) const;

 private:
  std::vector<int> edges_;
};

// The device pixels of a line one window pixel thick: the nearest whole number, at least one.
int LineWidth(double ratio);

// The pixels of the board's lines along either axis (the board is the same in both directions):
// the blue bars with the frames under them, the frames shared inside a block and the one-pixel
// black gaps on each side of them, between the cells' fills.
std::vector<PixelRun> BoardLineRuns();

}  // namespace gridon
