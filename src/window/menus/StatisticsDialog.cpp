// The statistics dialog: a table of the solved games, read only.
#include "window/menus/StatisticsDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "player/GameClock.h"

namespace gridon {
namespace {

// One row a group: its name, then the games solved, the best and median time and the hints used.
template <typename Summaries, typename NameOf>
QString TableOf(const QString& heading, const Summaries& summaries, NameOf nameOf) {
  // The header row's only placeholder is %1, which takes the group's name, such as "Clues" or
  // "Level".
  QString table = QStringLiteral(
                      "<table cellspacing='0' cellpadding='4'><tr><th align='left'>%1</th>"
                      "<th align='right'>Solved</th><th align='right'>Best</th>"
                      "<th align='right'>Median</th><th align='right'>Hints</th></tr>")
                      .arg(heading);
  // `summaries` is walked as key and summary pairs, in the container's own order, one table row
  // each.
  for (const auto& [key, summary] : summaries) {
    // Each arg fills the lowest placeholder left, from %1 for the name to %5 for the hints used.
    table += QStringLiteral(
                 "<tr><td>%1</td><td align='right'>%2</td><td align='right'>%3</td>"
                 "<td align='right'>%4</td><td align='right'>%5</td></tr>")
                 .arg(nameOf(key))
                 .arg(summary.Solved)
                 .arg(QString::fromStdString(FormatElapsed(summary.BestSeconds)))
                 .arg(QString::fromStdString(FormatElapsed(summary.MedianSeconds)))
                 .arg(summary.HintsUsed);
  }
  return table + QStringLiteral("</table>");
}

QString TablesOf(const Statistics& statistics) {
  const auto byClues = statistics.ByClues();
  // With no game solved by number of clues, the dialog shows only this sentence and no level
  // table.
  if (byClues.empty()) return QStringLiteral("No game solved yet.");
  QString tables =
      TableOf(QStringLiteral("Clues"), byClues, [](int clues) { return QString::number(clues); });
  const auto byLevel = statistics.ByLevel();
  // The level table is added only when some solved game has a level; otherwise only the clues
  // table is shown.
  if (!byLevel.empty()) {
    tables += TableOf(QStringLiteral("Level"), byLevel, [](Level level) {
      const std::string_view name = LevelName(level);
      // A string_view need not end in a null, so its data and size are passed together.
      return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    });
  }
  return tables;
}

}  // namespace

// The item is placed before the last action named "Print". If there is none, it is appended and no
// separator is added.
QAction* AddStatisticsItem(QMenu& file, const std::function<void()>& show) {
  auto* item = new QAction(QStringLiteral("Stat&istics"), &file);
  item->setObjectName(QStringLiteral("Statistics"));
  QObject::connect(item, &QAction::triggered, &file, show);
  QAction* before = nullptr;
  for (QAction* existing : file.actions()) {
    if (existing->objectName() == QStringLiteral("Print")) before = existing;
  }
  file.insertAction(before, item);
  // The separator goes between the new item and Print, so Statistics ends the group above the
  // printing items.
  if (before != nullptr) file.insertSeparator(before);
  return item;
}

void ShowStatistics(QWidget* window, const Statistics& statistics) {
  // WA_DeleteOnClose frees the dialog on close, and open() shows it window modal and returns at
  // once.
  auto* dialog = new QDialog(window);
  dialog->setObjectName(QStringLiteral("StatisticsDialog"));
  dialog->setWindowTitle(QStringLiteral("Statistics"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(dialog);
  // The tables are built once, when the dialog opens; they do not change while it stays open.
  auto* table = new QLabel(TablesOf(statistics), dialog);
  table->setObjectName(QStringLiteral("StatisticsTable"));
  table->setTextFormat(Qt::RichText);
  layout->addWidget(table);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  // Close calls close() directly, so the dialog is deleted through WA_DeleteOnClose.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  layout->addWidget(buttons);
  dialog->open();
}

}  // namespace gridon
