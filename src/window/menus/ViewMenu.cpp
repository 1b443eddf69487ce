// The View menu's items, their keys and their check marks.
#include "window/menus/ViewMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QSignalBlocker>
#include <utility>

namespace gridon {

// Each item gets an object name so other code can find it, and each checkable item is given its
// starting check before its signal is connected, so building the menu runs none of the commands.
ViewMenu::ViewMenu(ViewCommands commands, const ComfortOptions& options, QWidget* parent)
    : QMenu(QStringLiteral("&View"), parent), commands_(std::move(commands)) {
  setObjectName(QStringLiteral("View"));
  QAction* showClock = addAction(QStringLiteral("Show &Clock"));
  showClock->setObjectName(QStringLiteral("ShowClock"));
  showClock->setCheckable(true);
  showClock->setChecked(true);
  connect(showClock, &QAction::toggled, this, [this](bool shown) { commands_.ShowClock(shown); });

  QMenu* zoom = addMenu(QStringLiteral("&Zoom"));
  zoom->setObjectName(QStringLiteral("Zoom"));
  // A new QActionGroup is exclusive, so checking one level unchecks the others and at most one
  // zoom item is checked; if options.ZoomPercent matches no level, none is, and Zoom In and Zoom
  // Out then do nothing.
  auto* levels = new QActionGroup(this);
  for (std::size_t k = 0; k < zoomItems_.size(); ++k) {
    QAction* item = zoom->addAction(QStringLiteral("%1 %").arg(kZoomLevels[k]));
    item->setObjectName(QStringLiteral("Zoom%1").arg(kZoomLevels[k]));
    item->setCheckable(true);
    item->setChecked(kZoomLevels[k] == options.ZoomPercent);
    levels->addAction(item);
    // The triggered signal comes only from the player's click, never from setChecked, so setting
    // the check marks here or in ShowOptions runs no command; k is captured by value so each item
    // keeps its own level.
    connect(item, &QAction::triggered, this, [this, k] { CheckZoom(k); });
    zoomItems_[k] = item;
  }
  zoom->addSeparator();
  // Ctrl+= as well: on most keyboards "+" needs Shift, and the key under it is "=".
  QAction* zoomIn = zoom->addAction(QStringLiteral("Zoom &In"));
  zoomIn->setObjectName(QStringLiteral("ZoomIn"));
  zoomIn->setShortcuts({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal});
  connect(zoomIn, &QAction::triggered, this, [this] { ZoomIn(); });
  QAction* zoomOut = zoom->addAction(QStringLiteral("Zoom &Out"));
  zoomOut->setObjectName(QStringLiteral("ZoomOut"));
  zoomOut->setShortcut(Qt::CTRL | Qt::Key_Minus);
  connect(zoomOut, &QAction::triggered, this, [this] { ZoomOut(); });

  addSeparator();
  clashes_ = addAction(QStringLiteral("Show Cl&ashes"));
  clashes_->setObjectName(QStringLiteral("ShowClashes"));
  clashes_->setCheckable(true);
  clashes_->setChecked(options.ShowClashes);
  connect(clashes_, &QAction::toggled, this, [this](bool on) { commands_.ShowClashes(on); });
  matching_ = addAction(QStringLiteral("&Highlight Matching Digits"));
  matching_->setObjectName(QStringLiteral("HighlightMatching"));
  matching_->setCheckable(true);
  matching_->setChecked(options.HighlightMatching);
  connect(matching_, &QAction::toggled, this, [this](bool on) { commands_.HighlightMatching(on); });

  addSeparator();
  pause_ = addAction(QStringLiteral("&Pause"));
  pause_->setObjectName(QStringLiteral("Pause"));
  pause_->setShortcut(Qt::Key_Pause);
  // OpenInput enables it once a game is open.
  pause_->setEnabled(false);
  connect(pause_, &QAction::triggered, this, [this] { commands_.Pause(); });
}

void ViewMenu::OpenInput() { pause_->setEnabled(true); }

// The zoom items need no blocker because setChecked never emits triggered, whereas toggled would
// run the Show Clashes and Highlight Matching commands; each blocker holds until the function
// returns.
void ViewMenu::ShowOptions(const ComfortOptions& options) {
  for (std::size_t k = 0; k < zoomItems_.size(); ++k) {
    zoomItems_[k]->setChecked(kZoomLevels[k] == options.ZoomPercent);
  }
  const QSignalBlocker quietClashes(clashes_);
  clashes_->setChecked(options.ShowClashes);
  const QSignalBlocker quietMatching(matching_);
  matching_->setChecked(options.HighlightMatching);
}

// Starts from the checked level. For example, with index 2 checked, a step of +1 checks index 3
// and -1 checks index 1; past either end, or with no level checked, nothing happens.
void ViewMenu::StepZoom(int step) {
  for (std::size_t k = 0; k < zoomItems_.size(); ++k) {
    if (!zoomItems_[k]->isChecked()) continue;
    const auto next = static_cast<std::ptrdiff_t>(k) + step;
    if (next >= 0 && next < static_cast<std::ptrdiff_t>(zoomItems_.size())) {
      CheckZoom(static_cast<std::size_t>(next));
    }
    return;
  }
}

// Checking through the item lets the group uncheck the old level before the command gets its
// percent.
void ViewMenu::CheckZoom(std::size_t level) {
  zoomItems_[level]->setChecked(true);
  commands_.Zoom(kZoomLevels[level]);
}

QAction* AddRemoveMarksItem(QMenu& edit, bool on, std::function<void(bool)> command) {
  // The item's parent is `edit`, which owns it and is also the context of the connection below.
  QAction* item = new QAction(QStringLiteral("Remove Marks on &Entry"), &edit);
  item->setObjectName(QStringLiteral("RemoveMarksOnEntry"));
  item->setCheckable(true);
  item->setChecked(on);
  QObject::connect(item, &QAction::toggled, &edit, std::move(command));
  // Beside Pencil Marks, before the clipboard's items.
  const QList<QAction*> items = edit.actions();
  QAction* before = nullptr;
  // Stops one short of the end, so the item is inserted right after the last item named
  // PencilMarks; if there is none, or it comes last, `before` stays nullptr and insertAction
  // appends to the end.
  for (qsizetype k = 0; k + 1 < items.size(); ++k) {
    if (items[k]->objectName() == QStringLiteral("PencilMarks")) before = items[k + 1];
  }
  edit.insertAction(before, item);
  return item;
}

}  // namespace gridon
