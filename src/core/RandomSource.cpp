// The program's pseudo-random number source (SplitMix64).
#include "core/RandomSource.h"

#include <bit>

namespace gridon {
namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

constexpr std::uint64_t Finalise(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

std::uint64_t RandomSource::NextBits() {
  state_ += kGoldenGamma;
  return Finalise(state_);
}

float RandomSource::Draw() {
  return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

float RandomSource::Restart(std::int32_t seed) {
  state_ = Finalise(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
  return Draw();
}

void RandomSource::SeedFromClock(float secondsSinceMidnight) {
  const auto clockBits = static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(secondsSinceMidnight));
  state_ = Finalise(state_ ^ (clockBits * kGoldenGamma));
}

}  // namespace gridon
