// The program's one pseudo-random number source: repeatable after a restart, draws in [0, 1).
#pragma once

#include <cstdint>

namespace gridon {

// SplitMix64 (Steele, Lea and Flood, "Fast splittable pseudorandom number generators", 2014):
// the state advances by the 64-bit golden-ratio constant and each output is that state through
// the finaliser below. A draw keeps the top 24 bits of an output, r = (bits >> 40) * 2^-24, so
// every draw is an exact float with 0 <= r < 1 and k * r truncated is always below k. Only
// integer arithmetic is involved, so the draws are the same on every compiler and machine:
// the scrambled library file written by one build reads back in any other.
class RandomSource {
 public:
  // Next value of the current sequence, 0 <= r < 1. Inline: the library scrambling takes
  // millions of draws at start-up.
  float Draw() { return static_cast<float>(DrawBits()) * 0x1p-24f; }

  // The 24 bits the next draw is made of, taken as Draw takes them: Draw() is exactly
  // DrawBits() * 2^-24, so k * r truncated, for k a power of two up to 2^24, is a shift of them.
  std::uint32_t DrawBits() { return static_cast<std::uint32_t>(NextBits() >> 40); }

  // Starts the fixed sequence of a negative seed. Like the classic restart it hands back the
  // sequence's first value, which callers drop; the draws after it are the same every time.
  float Restart(std::int32_t seed);

  // Starts a sequence that differs from run to run, from the time of day in seconds since
  // midnight. The current state is mixed in, so two seedings in one clock tick still differ.
  void SeedFromClock(float secondsSinceMidnight);

  // Starts the fixed sequence of a 64-bit seed, for work that must be repeatable from a seed of
  // its own (a made puzzle). Nearby seeds give unrelated sequences: the seed is finalised first.
  void StartFrom(std::uint64_t seed) { state_ = Finalise(seed); }

 private:
  static constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

  static constexpr std::uint64_t Finalise(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  std::uint64_t NextBits() {
    state_ += kGoldenGamma;
    return Finalise(state_);
  }

  std::uint64_t state_ = 0x853C49E6748FEA9BULL;
};

}  // namespace gridon
