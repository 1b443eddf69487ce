// SIGTERM and SIGHUP reach the event loop as an ordinary event: nothing runs inside the signal
// handler itself, and the handlers that were there before come back afterwards.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QTest>

#include "window/startup/QuitSignals.h"

namespace gridon {
namespace {

TEST(QuitSignalsTest, ATerminationOrHangUpRunsTheQuitBetweenEvents) {
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
  for (const int signal : {SIGTERM, SIGHUP}) {
    int received = 0;
    {
      const QuitSignals quit([&received](int which) { received = which; });
      ASSERT_TRUE(quit.Installed());
      ASSERT_EQ(::raise(signal), 0);
      EXPECT_EQ(received, 0) << "not from inside the handler";
      QTRY_COMPARE(received, signal);
    }
    struct sigaction after {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "the old handler is back";
  }
}

}  // namespace
}  // namespace gridon
