// Tests that the keyboard comes back to the board: every menu and dialog that closes hands the
// focus back to the hidden focus holder, so arrows and digits work at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "support/FixedClock.h"
#include "window/Display.h"
#include "window/FixtureProgramFolder.h"

namespace gridon {
namespace {

class FocusReturnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const LoadResult result = display_.Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
    display_.activateWindow();
    QApplication::setActiveWindow(&display_);
  }

  QLineEdit* MyFocus() { return display_.findChild<QLineEdit*>(QStringLiteral("MyFocus")); }

  // A key as the window system delivers it: to the focused control, through the shortcuts.
  void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::activeModalWidget();
    if (target == nullptr) {
      // As the window manager does once a dialog has gone; the offscreen platform does not.
      QApplication::setActiveWindow(&display_);
      target = display_.focusWidget();
    }
    if (target == nullptr) target = &display_;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
  }

  // The arrows move the cursor again, from wherever it stands.
  void ExpectTheArrowsWork() {
    EXPECT_EQ(display_.focusWidget(), MyFocus());
    const int x = display_.State().CursorX;
    const int key = x < 8 ? Qt::Key_Right : Qt::Key_Left;
    Type(key);
    EXPECT_EQ(display_.State().CursorX, x < 8 ? x + 1 : x - 1);
  }

  testing::FixedClock clock_;
  Display display_{clock_, testing::FixtureProgramFolder()};
};

TEST_F(FocusReturnTest, AMenuClosedWithEscapeThenTheKeysListClosedWithEscape) {
  for (const int menu : {Qt::Key_F, Qt::Key_V}) {
    SCOPED_TRACE(menu == Qt::Key_F ? "Alt+F" : "Alt+V");
    Type(menu, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Type(Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    Type(Qt::Key_F1);
    ASSERT_NE(display_.findChild<QDialog*>(QStringLiteral("KeysDialog")), nullptr);
    Type(Qt::Key_Escape);
    QApplication::processEvents();
    ExpectTheArrowsWork();
  }
}

TEST_F(FocusReturnTest, EveryMenuAndDialogThatClosesGivesTheFocusBack) {
  const std::function<void()> ways[] = {
      // A menu opened and left with Escape.
      [&] {
        Type(Qt::Key_E, Qt::AltModifier);
        Type(Qt::Key_Escape);
      },
      // Twice Escape: the menu, then the menu bar.
      [&] {
        Type(Qt::Key_H, Qt::AltModifier);
        Type(Qt::Key_Escape);
        Type(Qt::Key_Escape);
      },
      // A click on the board, wherever the focus was.
      [&] {
        display_.menuBar()->setFocus();
        QWidget* area = display_.findChild<QWidget*>(QStringLiteral("DrawingArea"));
        QTest::mouseClick(display_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          area->mapTo(&display_, QPoint(40, 40)));
      },
      // A dialog that had taken the focus into itself.
      [&] {
        auto* dialog = new QDialog(&display_);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto* field = new QLineEdit(dialog);
        dialog->open();
        field->setFocus();
        display_.menuBar()->setFocus();
        dialog->reject();
      },
  };
  for (const auto& way : ways) {
    way();
    QApplication::processEvents();
    ExpectTheArrowsWork();
  }
}

}  // namespace
}  // namespace gridon
