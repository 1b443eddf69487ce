// What a deal asks of the random number source, so that tests can feed it chosen draws.
#pragma once

#include "core/RandomSource.h"

namespace gridon {

// A deal takes one draw, reseeds from the clock, then takes sixteen more.
class DealDraws {
 public:
  virtual ~DealDraws() = default;
  // Next value, 0 <= r < 1.
  virtual float Draw() = 0;
  // Starts a sequence that differs from run to run.
  virtual void SeedFromClock(float secondsSinceMidnight) = 0;
};

// The program's random source seen through DealDraws.
class RandomSourceDraws final : public DealDraws {
 public:
  explicit RandomSourceDraws(RandomSource& random) : random_(random) {}
  float Draw() override { return random_.Draw(); }
  void SeedFromClock(float secondsSinceMidnight) override {
    random_.SeedFromClock(secondsSinceMidnight);
  }

 private:
  RandomSource& random_;
};

}  // namespace gridon
