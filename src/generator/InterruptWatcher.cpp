// The interrupt watcher: SIGINT and SIGTERM become a flag, read on a watching thread.
#include "generator/InterruptWatcher.h"

#include <pthread.h>

#include <cerrno>
#include <ctime>

namespace gridon {
namespace {

// How often the watching thread looks whether it should end; also bounds how long the
// destructor waits.
constexpr long kWatchPollNanoseconds = 50'000'000;

}  // namespace

InterruptWatcher::InterruptWatcher() {
  sigemptyset(&signals_);
  sigaddset(&signals_, SIGINT);
  sigaddset(&signals_, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals_, &previousMask_);
  watcher_ = std::thread([this] { Watch(); });
}

InterruptWatcher::~InterruptWatcher() {
  finished_.store(true);
  watcher_.join();
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void InterruptWatcher::Watch() {
  const timespec poll{0, kWatchPollNanoseconds};
  while (!finished_.load()) {
    const int signal = sigtimedwait(&signals_, nullptr, &poll);
    if (signal > 0) {
      int none = 0;
      signal_.compare_exchange_strong(none, signal);
      interrupted_.store(true);
    }
  }
}

}  // namespace gridon
