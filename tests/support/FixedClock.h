// A clock that always reads the same time of day, so that a test's deals can be replayed.
#pragma once

#include "core/Clock.h"

namespace gridon::testing {

class FixedClock : public Clock {
 public:
  // 12:34:56.25 unless a test needs another time.
  explicit FixedClock(float seconds = 45296.25F) : seconds_(seconds) {}
  float SecondsSinceMidnight() const override { return seconds_; }

 private:
  float seconds_;
};

}  // namespace gridon::testing
