// The batch generator's progress line: a bar, puzzles done of total, speed and time left.
#pragma once

#include <cstdint>
#include <string>

namespace gridon {

// For example "[########............] 4000/10000  702.1 puzzles/s  0:08 left". Speed and time
// left show "-" until something has been done in a measurable time.
std::string ProgressLine(std::int64_t done, std::int64_t total, double elapsedSeconds);

// Whole seconds as m:ss, or h:mm:ss from one hour on.
std::string ClockText(double seconds);

}  // namespace gridon
