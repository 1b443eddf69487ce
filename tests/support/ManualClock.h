// A clock that stands still until a test moves it on, so timed behaviour is tested without waiting.
#pragma once

#include <cmath>

#include "core/Clock.h"

namespace gridon::testing {

class ManualClock : public Clock {
 public:
  explicit ManualClock(double seconds = 45296.25) : seconds_(seconds) {}
  float SecondsSinceMidnight() const override { return static_cast<float>(seconds_); }
  // Moves the time of day on, starting again at midnight as the system timer does.
  void Advance(double seconds) { seconds_ = std::fmod(seconds_ + seconds, 86400.0); }

 private:
  double seconds_;
};

}  // namespace gridon::testing
