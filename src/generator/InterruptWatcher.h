// Turns an interrupt (SIGINT, Ctrl+C) or a termination request (SIGTERM) into a flag that a long
// batch run can watch, so it can stop between two whole lines instead of dying in the middle.
#pragma once

#include <signal.h>

#include <atomic>
#include <thread>

namespace gridon {

// Blocks both signals in the constructing thread, so every thread started after it inherits the
// block, and accepts them on a watching thread of its own with sigtimedwait: no handler and no
// global variable is involved. Construct it before any other thread starts.
class InterruptWatcher {
 public:
  InterruptWatcher();
  InterruptWatcher(const InterruptWatcher&) = delete;
  InterruptWatcher& operator=(const InterruptWatcher&) = delete;
  // Stops the watching thread and gives the constructing thread its signal mask back.
  ~InterruptWatcher();

  const std::atomic<bool>& Flag() const { return interrupted_; }
  bool Interrupted() const { return interrupted_.load(); }
  // The signal that arrived first, 0 while none has.
  int Signal() const { return signal_.load(); }

 private:
  void Watch();

  sigset_t signals_{};
  sigset_t previousMask_{};
  std::atomic<bool> interrupted_{false};
  std::atomic<int> signal_{0};
  std::atomic<bool> finished_{false};
  std::thread watcher_;
};

}  // namespace gridon
