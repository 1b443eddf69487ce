// File > "Level": its items, the check mark, and the file that remembers it.
#include "window/LevelMenu.h"

#include <QActionGroup>
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace gridon {
namespace {

constexpr const char* kLevelFileName = "level";
// The file holds one short line; anything longer is not ours.
constexpr qint64 kMostLevelFileBytes = 64;

// Converts through path.string() so that QFile and QSaveFile can open the path joined by File().
QString PathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace

// Ungraded has its own word; every other level writes its enum value as an integer, so a level
// whose value is 3 gives "level 3\n".
QByteArray LevelChoiceText(Level level) {
  if (level == Level::Ungraded) return "level any\n";
  return "level " + QByteArray::number(static_cast<int>(level)) + "\n";
}

// Each level's own text is trimmed and compared whole, so a missing newline or stray spaces still
// match. Anything else, including "level any", empty or truncated text, falls through to Ungraded.
Level LevelChoiceFromText(const QByteArray& text) {
  for (int n = 1; n <= kLevelCount; ++n) {
    if (text.trimmed() == LevelChoiceText(static_cast<Level>(n)).trimmed()) {
      return static_cast<Level>(n);
    }
  }
  return Level::Ungraded;
}

// Builds kLevelCount + 1 checkable items, "Any Level" first, then one per level, named "AnyLevel",
// "Level1", and so on. The exclusive group unchecks the old item whenever another is checked.
LevelMenu::LevelMenu(QMenu* fileMenu, QMenu* after) : QMenu(QStringLiteral("&Level"), fileMenu) {
  setObjectName(QStringLiteral("Level"));
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  for (int n = 0; n <= kLevelCount; ++n) {
    const auto level = static_cast<Level>(n);
    const QString text = n == 0
                             ? QStringLiteral("Any Level")
                             : QString::fromUtf8(LevelName(level).data(),
                                                 static_cast<qsizetype>(LevelName(level).size()));
    QAction* item = addAction(text);
    item->setObjectName(n == 0 ? QStringLiteral("AnyLevel") : QStringLiteral("Level%1").arg(n));
    item->setCheckable(true);
    // Starting with "Any Level" checked keeps exactly one item checked from the outset.
    item->setChecked(n == 0);
    group->addAction(item);
    // Qt emits triggered only for the player's own pick, not for setChecked, so Check() from a
    // file read never writes the file back.
    connect(item, &QAction::triggered, this, [this] { Remember(); });
    items_[static_cast<std::size_t>(n)] = item;
  }

  // With items [New, Difficulty, Print] and `after` as Difficulty, this menu goes in before Print.
  // When `after` is last or absent, `before` is null and insertMenu appends.
  const QList<QAction*> fileItems = fileMenu->actions();
  const qsizetype at = fileItems.indexOf(after->menuAction());
  QAction* before = at >= 0 && at + 1 < fileItems.size() ? fileItems[at + 1] : nullptr;
  fileMenu->insertMenu(before, this);
}

// A file that is missing or cannot be opened leaves the current check. Only its first 64 bytes are
// read.
void LevelMenu::RememberIn(std::filesystem::path folder) {
  folder_ = std::move(folder);
  QFile file(PathText(File()));
  if (!file.open(QIODevice::ReadOnly)) return;
  Check(LevelChoiceFromText(file.read(kMostLevelFileBytes)));
}

// Item 0 is never examined: "Any Level" checked gives Ungraded.
Level LevelMenu::Checked() const {
  for (int n = 1; n <= kLevelCount; ++n) {
    if (items_[static_cast<std::size_t>(n)]->isChecked()) return static_cast<Level>(n);
  }
  return Level::Ungraded;
}

// A value outside items_ is ignored, leaving the previous check.
void LevelMenu::Check(Level level) {
  const auto n = static_cast<std::size_t>(level);
  if (n < items_.size()) items_[n]->setChecked(true);
}

std::filesystem::path LevelMenu::File() const { return folder_ / kLevelFileName; }

// Written whole through a temporary file; a folder that cannot be written only loses the choice.
void LevelMenu::Remember() const {
  // An empty folder means RememberIn was never called, so the pick lasts for this run only.
  if (folder_.empty()) return;
  std::error_code error;
  // A failure here is ignored; it surfaces as open failing below.
  std::filesystem::create_directories(folder_, error);
  QSaveFile file(PathText(File()));
  // QSaveFile writes a temporary file and commit() replaces the old one only when the writes
  // succeeded.
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(LevelChoiceText(Checked()));
  file.commit();
}

}  // namespace gridon
