// Tests of the interrupt watcher: a SIGINT or SIGTERM sent to the process becomes its flag.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "generator/InterruptWatcher.h"

namespace gridon {
namespace {

bool WaitForFlag(const InterruptWatcher& watcher) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!watcher.Interrupted() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return watcher.Interrupted();
}

TEST(InterruptWatcherTest, NoSignalNoFlag) {
  const InterruptWatcher watcher;
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(watcher.Interrupted());
  EXPECT_EQ(watcher.Signal(), 0);
}

class InterruptWatcherSignal : public ::testing::TestWithParam<int> {};

// The process survives the signal, which would otherwise end it.
TEST_P(InterruptWatcherSignal, BecomesTheFlag) {
  const InterruptWatcher watcher;
  ASSERT_EQ(kill(getpid(), GetParam()), 0);
  EXPECT_TRUE(WaitForFlag(watcher));
  EXPECT_EQ(watcher.Signal(), GetParam());
  EXPECT_TRUE(watcher.Flag().load());
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptWatcherSignal, ::testing::Values(SIGINT, SIGTERM));

}  // namespace
}  // namespace gridon
