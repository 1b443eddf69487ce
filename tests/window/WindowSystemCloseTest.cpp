// Tests of the About box, which blocks nothing: a close asked for by the window system (the title
// bar's close button) while it is open runs the close protocol as without it.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "support/FixedClock.h"
#include "window/Display.h"
#include "window/FixtureProgramFolder.h"

namespace gridon {
namespace {

using testing::FixedClock;
using testing::FixtureProgramFolder;

void OpenAbout(Display& display) {
  display.findChild<QAction*>(QStringLiteral("About"))->trigger();
  ASSERT_NE(display.findChild<QMessageBox*>(QStringLiteral("AboutBox")), nullptr);
}

// As the window manager asks: Qt drops such a request for a window a modal dialog blocks.
bool CloseFromTheWindowSystem(Display& display) {
  return QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
      display.windowHandle());
}

TEST(WindowSystemCloseTest, ACloseWhileAboutIsOpenDuringStartUpIsRecordedAndEndsTheProgram) {
  FixedClock clock;
  Display display(clock, FixtureProgramFolder());
  bool closedRightAway = true;
  // Runs where start-up first lets events run, step 7.
  QTimer::singleShot(0, &display, [&] {
    OpenAbout(display);
    closedRightAway = CloseFromTheWindowSystem(display);
  });
  const LoadResult result = display.Load();
  EXPECT_FALSE(closedRightAway);
  EXPECT_TRUE(display.State().QuitFlag);
  EXPECT_EQ(result.Outcome, LoadOutcome::Ended) << result.Message;
  EXPECT_FALSE(display.State().Playing);
  EXPECT_TRUE(display.isVisible());
  EXPECT_FALSE(display.WasClosed());
}

TEST(WindowSystemCloseTest, ACloseWhileAboutIsOpenAfterStartUpClosesTheWindow) {
  FixedClock clock;
  Display display(clock, FixtureProgramFolder());
  ASSERT_EQ(display.Load().Outcome, LoadOutcome::Running);
  OpenAbout(display);
  // The close comes once the event loop runs, as in the game; the loop ends when the last
  // window closes. Should it wait on, the fallback ends it and the test fails.
  bool closed = false;
  QTimer::singleShot(0, &display, [&] { closed = CloseFromTheWindowSystem(display); });
  bool leftWaiting = false;
  QTimer::singleShot(10000, &display, [&] {
    leftWaiting = true;
    QCoreApplication::exit(1);
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(leftWaiting);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(display.WasClosed());
  EXPECT_FALSE(display.isVisible());
}

// With the window not blocked, About can be asked for again while its box is open.
TEST(WindowSystemCloseTest, AboutAskedForAgainBringsBackTheOneBox) {
  FixedClock clock;
  Display display(clock, FixtureProgramFolder());
  ASSERT_EQ(display.Load().Outcome, LoadOutcome::Running);
  OpenAbout(display);
  OpenAbout(display);
  QCoreApplication::processEvents();
  EXPECT_EQ(display.findChildren<QMessageBox*>(QStringLiteral("AboutBox")).size(), 1);
}

}  // namespace
}  // namespace gridon
