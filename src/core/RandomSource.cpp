// The program's pseudo-random number source (SplitMix64).
#include "core/RandomSource.h"

#include <bit>

namespace gridon {

float RandomSource::Restart(std::int32_t seed) {
  // Sign-extended first, so seed -1 enters the finaliser as all 64 bits set, not as 2^32 - 1.
  state_ = Finalise(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
  return Draw();
}

void RandomSource::SeedFromClock(float secondsSinceMidnight) {
  // The float's exact bit pattern, so fractions of a second change the new state.
  const auto clockBits =
      static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(secondsSinceMidnight));
  state_ = Finalise(state_ ^ (clockBits * kGoldenGamma));
}

}  // namespace gridon
