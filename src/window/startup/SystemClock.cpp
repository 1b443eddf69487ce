// The production clock: the local time of day.
#include "window/startup/SystemClock.h"

#include <QTime>

namespace gridon {

float SystemClock::SecondsSinceMidnight() const {
  return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0F;
}

}  // namespace gridon
