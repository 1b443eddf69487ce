// The game window started on the fixture library for the comfort options' tests, with its
// options kept in a folder of the test's own, never the player's.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "support/FixedClock.h"
#include "support/TempFolder.h"
#include "window/Display.h"
#include "window/FixtureProgramFolder.h"

namespace gridon::testing {

// Fixture around a Display over the fixture program folder; every helper reads display_, which
// stays null until a test calls StartUp.
class ComfortWindowTest : public ::testing::Test {
 protected:
  void StartUp(const std::filesystem::path& optionsFolder = {}) {
    display_ = std::make_unique<Display>(clock_, FixtureProgramFolder());
    // An empty path keeps the default options location; any other is set before Load, so start-up
    // reads options from it.
    if (!optionsFolder.empty()) display_->RememberOptionsIn(optionsFolder);
    const LoadResult result = display_->Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
    // Clicking Continue hides the notice panel, which otherwise takes board clicks and blocks the
    // digit buttons.
    QTest::mouseClick(Find<QPushButton>("Continue"), Qt::LeftButton);
  }

  template <typename Control>
  Control* Find(const char* name) const {
    // Null when no child has both this object name and type.
    return display_->findChild<Control*>(QString::fromUtf8(name));
  }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  QWidget* View() const { return Find<QWidget>("DrawingArea"); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Keys go to MyFocus, where the play rules see them before the line edit does.
    QTest::keyClick(Find<QLineEdit>("MyFocus"), key, modifiers);
  }
  QImage Shown() const {
    // Lets pending repaints run first, so the grab shows the latest drawing.
    QApplication::processEvents();
    return View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  FixedClock clock_;
  TempFolder options_;
  std::unique_ptr<Display> display_;
};

}  // namespace gridon::testing
