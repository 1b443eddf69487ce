// How the window's start-up ended, for main() to act on.
#pragma once

#include <string>

namespace gridon {

// How start-up ended.
enum class LoadOutcome {
  // The first puzzle is dealt; the event loop takes over.
  Running,
  // The program ends now with status 0: a close asked for during start-up, or the puzzle set
  // written. No further event has run.
  Ended,
  // The library or the puzzle set could not be read or written; Message says why. The program
  // ends with a non-zero status once the player has seen the message.
  Failed,
};

struct LoadResult {
  LoadOutcome Outcome = LoadOutcome::Running;
  std::string Message;
};

}  // namespace gridon
