// Shared pieces of the generator tests: known puzzle numbers and a scripted close request.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/GameState.h"
#include "support/RecordingWindow.h"

namespace gridon::testing {

// Puzzle numbers with known search lengths; tests that rely on a length check it first.
inline constexpr int kShortSearch = 6;          // 48,114 steps: no redraw
inline constexpr int kOneRedraw = 3;            // 120,770 steps
inline constexpr int kTwoRedraws = 32;          // 218,931 steps
inline constexpr int kFirstPairOnCell80 = 288;  // set-up's first pair names cell 80
inline constexpr int kFirstPairOnCell0 = 355;   // set-up's first pair names cell 0
// Sets QuitFlag during the k-th time (1, 2, ...) the code under test lets events run, as a close
// request does, after calling `atThatYield` (for example to take a snapshot of the board).
struct CloseAtYield {
  RecordingWindow* Window;
  GameState* State;
  int Remaining;
  std::function<void()> AtThatYield;

  void operator()() {
    if (--Remaining > 0) {
      Window->OnLetEventsRun = *this;  // not this yield: wait for the next one
      return;
    }
    if (AtThatYield) AtThatYield();
    State->QuitFlag = true;
  }
};

inline void ScheduleClose(RecordingWindow& window, GameState& state, int k,
                          std::function<void()> atThatYield = nullptr) {
  window.OnLetEventsRun = CloseAtYield{&window, &state, k, std::move(atThatYield)};
}

// Sets QuitFlag during the first yield made while the window's title reads "Gridon 1.0 - #n":
// a close request while puzzle n is generated.
struct CloseInPuzzle {
  RecordingWindow* Window;
  GameState* State;
  int N;

  void operator()() {
    if (Window->Title == "Gridon 1.0 - #" + std::to_string(N)) {
      State->QuitFlag = true;
    } else {
      Window->OnLetEventsRun = *this;
    }
  }
};

}  // namespace gridon::testing
