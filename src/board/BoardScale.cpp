// The board's scale in eighths.
#include "board/BoardScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gridon {
namespace {

constexpr std::array<int, 3> kZoomPercents = {100, 150, 200};

}  // namespace

int ScaledLength(int lengthAt100, int eighths) {
  // Multiplies before dividing by 8, and lround rounds halves away from zero. For example, 100 at
  // 12 eighths is 150, and 7 at 12 eighths is 10.5, which rounds to 11.
  return static_cast<int>(std::lround(lengthAt100 * eighths / static_cast<double>(kEighthsAt100)));
}

int FittingEighths(int width, int height, int roomWidth, int roomHeight) {
  // Tries each scale from 24 eighths down, stopping above 8, so 8 is returned both when 100 % fits
  // and when nothing fits.
  for (int eighths = kMostEighths; eighths > kEighthsAt100; --eighths) {
    if (ScaledLength(width, eighths) <= roomWidth && ScaledLength(height, eighths) <= roomHeight) {
      return eighths;
    }
  }
  return kEighthsAt100;
}

int ZoomPercentOf(int eighths) {
  for (const int percent : kZoomPercents) {
    // Cross-multiplies, so no fraction is lost: 12 eighths is 150 %, because 150 * 8 == 12 * 100.
    if (percent * kEighthsAt100 == eighths * 100) return percent;
  }
  return 0;
}

int EighthsOfZoom(int percent) {
  const bool step =
      std::find(kZoomPercents.begin(), kZoomPercents.end(), percent) != kZoomPercents.end();
  // 150 gives 150 * 8 / 100 = 12 eighths.
  return step ? percent * kEighthsAt100 / 100 : kEighthsAt100;
}

}  // namespace gridon
