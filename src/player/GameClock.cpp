// The game's clock: banked seconds plus the run since the last start.
#include "player/GameClock.h"

#include <cmath>
#include <cstdio>

namespace gridon {
namespace {

// Added when the time of day has started again at midnight, so that a run crossing it still counts
// forward.
constexpr double kSecondsPerDay = 86400.0;
// The time of day arrives as a float, which near midnight holds it only to 1/128 s: a wake-up
// this much past the change still reads the new second.
constexpr int kMarginMilliseconds = 20;

}  // namespace

// Leaves seen_ as it was, so the new count runs at once only if the board is already seen; the run
// starts from now, whatever was banked before.
void GameClock::Restart(bool playOpen) {
  banked_ = 0.0;
  runStart_ = clock_.SecondsSinceMidnight();
  playOpen_ = playOpen;
}

void GameClock::SetPlayOpen(bool open) { Update(open, seen_); }

void GameClock::SetSeen(bool seen) { Update(playOpen_, seen); }

void GameClock::Restore(std::int64_t elapsedSeconds, bool playOpen) {
  // A negative count from a kept game reads as zero.
  banked_ = elapsedSeconds < 0 ? 0.0 : static_cast<double>(elapsedSeconds);
  runStart_ = clock_.SecondsSinceMidnight();
  playOpen_ = playOpen;
}

// The order matters: Elapsed reads IsRunning from the old fields, so the run is banked before
// playOpen_ and seen_ change. A call that neither starts nor stops the run changes neither banked_
// nor runStart_.
void GameClock::Update(bool playOpen, bool seen) {
  const bool wasRunning = IsRunning();
  const bool willRun = playOpen && seen;
  if (wasRunning && !willRun) banked_ = Elapsed();
  if (!wasRunning && willRun) runStart_ = clock_.SecondsSinceMidnight();
  playOpen_ = playOpen;
  seen_ = seen;
}

double GameClock::SecondsSince(double from) const {
  const double now = clock_.SecondsSinceMidnight();
  // Example: a run from 86399.5 read at 0.5 gives 0.5 + 86400 - 86399.5 = 1.0 s; at most one
  // midnight is counted.
  return now >= from ? now - from : now + kSecondsPerDay - from;
}

double GameClock::Elapsed() const {
  return IsRunning() ? banked_ + SecondsSince(runStart_) : banked_;
}

std::int64_t GameClock::ElapsedSeconds() const {
  return static_cast<std::int64_t>(std::floor(Elapsed()));
}

std::string GameClock::Text() const { return FormatElapsed(ElapsedSeconds()); }

std::optional<int> GameClock::MillisecondsToNextChange() const {
  if (!IsRunning()) return std::nullopt;
  const double elapsed = Elapsed();
  // Example: elapsed 12.3 gives 0.7 s, so ceil(700) + 20 = 720 ms; at exactly 12.0 it gives a full
  // 1000 + 20.
  const double untilNext = std::floor(elapsed) + 1.0 - elapsed;
  return static_cast<int>(std::ceil(untilNext * 1000.0)) + kMarginMilliseconds;
}

std::string FormatElapsed(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  // Example: 3725 reads 1:02:05, and 125 reads 2:05.
  const std::int64_t hours = seconds / 3600;
  const int minutes = static_cast<int>(seconds / 60 % 60);
  const int secs = static_cast<int>(seconds % 60);
  char text[32];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(hours), minutes,
                  secs);
  } else {
    std::snprintf(text, sizeof text, "%d:%02d", minutes, secs);
  }
  return text;
}

}  // namespace gridon
