// The batch generator's progress line.
#include "generator/ProgressLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gridon {
namespace {

constexpr int kBarWidth = 30;

}  // namespace

std::string ClockText(double seconds) {
  // Rounds to whole seconds and shows negative input as 0; 3725.4 s becomes 3725, printed 1:02:05.
  const auto whole = static_cast<std::int64_t>(std::max(0.0, std::round(seconds)));
  char text[32];
  if (whole >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                  static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(whole / 60),
                  static_cast<long long>(whole % 60));
  }
  return text;
}

std::string ProgressLine(std::int64_t done, std::int64_t total, double elapsedSeconds) {
  // Done is held within 0..total, so neither the bar nor the count can overrun; a negative total
  // clamps to 0.
  const std::int64_t clampedDone =
      std::clamp<std::int64_t>(done, 0, std::max<std::int64_t>(total, 0));
  // Filled cells are done * 30 / total, truncated: 4000 of 10000 gives 12 '#'. Without a positive
  // total the bar shows full.
  const int filled = total > 0 ? static_cast<int>(clampedDone * kBarWidth / total) : kBarWidth;
  std::string line;
  line.reserve(80);
  line.push_back('[');
  line.append(static_cast<std::size_t>(filled), '#');
  line.append(static_cast<std::size_t>(kBarWidth - filled), '.');
  line.append("] ");
  line.append(std::to_string(clampedDone));
  line.push_back('/');
  line.append(std::to_string(total));
  // Time left is what remains at the average rate so far: 4000 done in 5.7 s is about 701.8/s, so
  // 6000 more take 8.55 s, shown 0:09.
  if (clampedDone > 0 && elapsedSeconds > 0) {
    const double rate = static_cast<double>(clampedDone) / elapsedSeconds;
    char speed[64];
    std::snprintf(speed, sizeof speed, "  %.1f puzzles/s  ", rate);
    line += speed;
    line += ClockText(static_cast<double>(total - clampedDone) / rate) + " left";
  } else {
    line += "  - puzzles/s  - left";
  }
  return line;
}

}  // namespace gridon
