// The production clock: the local time of day.
#pragma once

#include "core/Clock.h"

namespace gridon {

class SystemClock : public Clock {
 public:
  float SecondsSinceMidnight() const override;
};

}  // namespace gridon
