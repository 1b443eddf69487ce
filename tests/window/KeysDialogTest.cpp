// Tests of Help > "Keys": every entry of the key guide in a table, opened by F1.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QTableWidget>
#include <memory>

#include "support/FixedClock.h"
#include "support/TempFolder.h"
#include "window/Display.h"
#include "window/menus/KeyGuide.h"
#include "window/menus/KeysDialog.h"

namespace gridon {
namespace {

TEST(KeysDialogTest, ListsEveryEntryOfTheKeyGuideRowByRow) {
  std::unique_ptr<QDialog> dialog(CreateKeysDialog(nullptr));
  dialog->setAttribute(Qt::WA_DeleteOnClose, false);
  auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("KeyTable"));
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), static_cast<int>(kKeyGuide.size()));
  for (int row = 0; row < table->rowCount(); ++row) {
    EXPECT_EQ(table->item(row, 0)->text(),
              QString::fromUtf8(kKeyGuide[static_cast<std::size_t>(row)].Keys));
    EXPECT_EQ(table->item(row, 1)->text(),
              QString::fromUtf8(kKeyGuide[static_cast<std::size_t>(row)].Action));
  }
}

TEST(KeysDialogTest, TheGuideNamesTheKeysOfEveryTool) {
  // Keys a player looks up: the game's own, the tools', and the keys that do nothing.
  for (const char* keys :
       {"Arrow keys", "0, or the button BL", "Delete, Backspace", "Ctrl+Z", "Ctrl+Shift+Z, Ctrl+Y",
        "Ctrl+1 to Ctrl+9", "Ctrl+M", "Ctrl+C", "Ctrl+V", "Return, Enter, Escape, Space", "F1"}) {
    int found = 0;
    for (const KeyGuideEntry& entry : kKeyGuide) found += QString::fromUtf8(entry.Keys) == keys;
    EXPECT_EQ(found, 1) << keys;
  }
}

// A shortcut given to a menu item later shows up in the guide too, or this fails.
TEST(KeysDialogTest, EveryMenuShortcutOfTheWindowIsInTheGuide) {
  testing::FixedClock clock;
  testing::TempFolder folder;
  Display display(clock, folder.Path());
  int shortcuts = 0;
  for (const QAction* action : display.findChildren<QAction*>()) {
    for (const QKeySequence& shortcut : action->shortcuts()) {
      ++shortcuts;
      const QString keys = shortcut.toString(QKeySequence::PortableText);
      int found = 0;
      for (const KeyGuideEntry& entry : kKeyGuide) {
        found += QString::fromUtf8(entry.Keys).split(QStringLiteral(", ")).contains(keys);
      }
      EXPECT_EQ(found, 1) << keys.toStdString() << " of " << action->text().toStdString();
    }
  }
  EXPECT_GE(shortcuts, 9);
}

}  // namespace
}  // namespace gridon
