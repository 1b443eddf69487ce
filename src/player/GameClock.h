// The time of the game in play: starts with each deal, stops at the verdict, pauses while unseen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Clock.h"

namespace gridon {

// Counts the seconds a game has been open and on screen, from the injected time of day. It runs
// only while play is open and the board can be seen; closing play (the verdict) stops it and
// keeps the time. The time of day starts again at midnight, and the count goes on across it.
class GameClock {
 public:
  explicit GameClock(const Clock& clock) : clock_(clock) {}

  // A new game: 0:00, running while play is open and the board is seen.
  void Restart(bool playOpen);
  // Play opened or closed; the count keeps what it has.
  void SetPlayOpen(bool open);
  // Whether the player can see the board: the window shown, not minimised, nothing over it.
  void SetSeen(bool seen);
  // A game brought back whole (undo, resume): its time, and whether its play is open.
  void Restore(std::int64_t elapsedSeconds, bool playOpen);

  bool IsRunning() const { return playOpen_ && seen_; }
  // Whole seconds so far.
  std::int64_t ElapsedSeconds() const;
  // The time as the window shows it: "m:ss", or "h:mm:ss" from an hour on.
  std::string Text() const;
  // While running, how long until the shown time next changes, in milliseconds, with a small
  // margin so that a reading taken then already shows the new second; none while stopped.
  std::optional<int> MillisecondsToNextChange() const;

 private:
  // Seconds since `from`, across midnight when the time of day has started again.
  double SecondsSince(double from) const;
  double Elapsed() const;
  void Update(bool playOpen, bool seen);

  const Clock& clock_;
  bool playOpen_ = false;
  bool seen_ = true;
  // Seconds counted up to the last start of a run, and the time of day of that start.
  double banked_ = 0.0;
  double runStart_ = 0.0;
};

// "m:ss" below an hour, "h:mm:ss" from an hour on; negative counts read as 0:00.
std::string FormatElapsed(std::int64_t seconds);

}  // namespace gridon
