// The time of day, injected so that tests can fix it.
#pragma once

namespace gridon {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight, as the system timer reads them.
  virtual float SecondsSinceMidnight() const = 0;
};

}  // namespace gridon
