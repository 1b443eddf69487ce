// File > "Level": its items and the check mark.
#include "window/menus/LevelMenu.h"

#include <QActionGroup>
#include <QString>
#include <utility>

#include "window/QtText.h"

namespace gridon {

LevelMenu::LevelMenu(QMenu* fileMenu, QMenu* after, std::function<void(Level)> picked)
    : QMenu(QStringLiteral("&Level"), fileMenu) {
  setObjectName(QStringLiteral("Level"));
  auto* group = new QActionGroup(this);
  // The exclusive group makes a click uncheck the others, which keeps exactly one item checked.
  group->setExclusive(true);
  // The loop runs from 0 to kLevelCount inclusive, kLevelCount + 1 items in all. Slot 0 is "Any
  // Level"; slot n is Level n and is named by LevelName.
  for (int n = 0; n <= kLevelCount; ++n) {
    const auto level = static_cast<Level>(n);
    const QString text =
        n == 0 ? QStringLiteral("Any Level") : FromStd(std::string(LevelName(level)));
    QAction* item = addAction(text);
    item->setObjectName(n == 0 ? QStringLiteral("AnyLevel") : QStringLiteral("Level%1").arg(n));
    item->setCheckable(true);
    item->setChecked(n == 0);
    group->addAction(item);
    // Each lambda keeps its own copy of `picked` and reports Checked(), read after the group has
    // moved the check mark.
    connect(item, &QAction::triggered, this, [this, picked] { picked(Checked()); });
    items_[static_cast<std::size_t>(n)] = item;
  }

  const QList<QAction*> fileItems = fileMenu->actions();
  const qsizetype at = fileItems.indexOf(after->menuAction());
  // The menu goes right after `after`; if `after` is missing or last, `before` is null and
  // insertMenu appends it at the end.
  QAction* before = at >= 0 && at + 1 < fileItems.size() ? fileItems[at + 1] : nullptr;
  fileMenu->insertMenu(before, this);
}

Level LevelMenu::Checked() const {
  // The search starts at 1, so when no graded level is checked the answer is Ungraded, which is
  // "Any Level".
  for (int n = 1; n <= kLevelCount; ++n) {
    if (items_[static_cast<std::size_t>(n)]->isChecked()) return static_cast<Level>(n);
  }
  return Level::Ungraded;
}

void LevelMenu::Check(Level level) {
  const auto n = static_cast<std::size_t>(level);
  // Check(Level::Ungraded) checks slot 0, "Any Level", and a value past the array is ignored.
  // setChecked does not emit triggered, so `picked` is not called.
  if (n < items_.size()) items_[n]->setChecked(true);
}

}  // namespace gridon
