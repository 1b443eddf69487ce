// Where the board's window pixels land on a scaled screen.
#include "board/PixelMapping.h"

#include <algorithm>
#include <cmath>

#include "core/Geometry.h"

namespace gridon {
namespace {

int RoundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// Spreads the device pixels from `deviceFirst` to `deviceLast` evenly over the window pixels from
// `first` to `last`, both edges given.
void Stretch(std::vector<int>& edges, int first, int last, int deviceFirst, int deviceLast) {
  const int span = last - first;
  for (int p = first + 1; p < last; ++p) {
    edges[static_cast<std::size_t>(p)] =
        deviceFirst +
        RoundHalfUp(static_cast<double>(p - first) * (deviceLast - deviceFirst) / span);
  }
}

}  // namespace

AxisMapping::AxisMapping(int length) : edges_(static_cast<std::size_t>(std::max(length, 0)) + 1) {
  for (std::size_t p = 0; p < edges_.size(); ++p) edges_[p] = static_cast<int>(p);
}

AxisMapping::AxisMapping(int length, double ratio, std::span<const PixelRun> lines)
    : AxisMapping(length) {
  if (!(ratio > 1.0)) return;  // also a ratio that is not a number
  const int width = LineWidth(ratio);
  // The anchored edges so far: window edge `anchor` lies at device edge `deviceAnchor`.
  int anchor = 0;
  int deviceAnchor = 0;
  for (const PixelRun& run : lines) {
    if (run.Count <= 0 || run.First < anchor || run.First + run.Count > Length()) continue;
    const double centre = (run.First + run.Count / 2.0) * ratio;
    // Never before the last anchor plus one device pixel for each window pixel in between.
    const int deviceFirst = std::max(RoundHalfUp(centre - run.Count * width / 2.0),
                                     deviceAnchor + (run.First - anchor));
    Stretch(edges_, anchor, run.First, deviceAnchor, deviceFirst);
    for (int i = 0; i <= run.Count; ++i) {
      edges_[static_cast<std::size_t>(run.First + i)] = deviceFirst + i * width;
    }
    anchor = run.First + run.Count;
    deviceAnchor = edges_[static_cast<std::size_t>(anchor)];
  }
  const int deviceEnd = std::max(RoundHalfUp(Length() * ratio), deviceAnchor + (Length() - anchor));
  edges_.back() = deviceEnd;
  Stretch(edges_, anchor, Length(), deviceAnchor, deviceEnd);
}

int AxisMapping::Edge(int p) const {
  return edges_[static_cast<std::size_t>(std::clamp(p, 0, Length()))];
}

int AxisMapping::PixelAt(int devicePixel) const {
  // The last edge at or before the device pixel starts the window pixel that covers it.
  const auto after = std::upper_bound(edges_.begin(), edges_.end(), devicePixel);
  const int p = static_cast<int>(after - edges_.begin()) - 1;
  return std::clamp(p, 0, std::max(Length() - 1, 0));
}

int LineWidth(double ratio) { return std::max(1, RoundHalfUp(ratio)); }

std::vector<PixelRun> BoardLineRuns() {
  // Around edge k: from the gap after the fill of cell k - 1 (or the outer bar's first pixel)
  // to the gap before the fill of cell k (or the outer bar's last pixel). A fill runs from two
  // pixels inside a cell's near edge to two pixels inside its far edge.
  std::vector<PixelRun> runs;
  for (int k = 0; k <= 9; ++k) {
    const int first = k == 0 ? CellEdge(0) - 1 : CellEdge(k - 1) + 40 - 1;
    const int last = k == 9 ? CellEdge(9) : CellEdge(k) + 1;
    runs.push_back({first, last - first + 1});
  }
  return runs;
}

}  // namespace gridon
