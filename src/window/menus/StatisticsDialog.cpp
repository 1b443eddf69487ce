// The statistics dialog: a table of the solved games, read only.
#include "window/menus/StatisticsDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "player/GameClock.h"

namespace gridon {
namespace {

QString TimeText(std::int64_t seconds) { return QString::fromStdString(FormatElapsed(seconds)); }

// One row a group: its name, then the games solved, the best time, the best without hints, the
// median time and the hints used. A table a screen reader reads cell by cell, with its headers.
template <typename Summaries, typename NameOf>
QTableWidget* TableOf(const QString& heading, const Summaries& summaries, NameOf nameOf,
                      QWidget* parent) {
  const QStringList headers = {heading,
                               QStringLiteral("Solved"),
                               QStringLiteral("Best"),
                               QStringLiteral("Best without hints"),
                               QStringLiteral("Median"),
                               QStringLiteral("Hints")};
  auto* table = new QTableWidget(static_cast<int>(summaries.size()), headers.size(), parent);
  table->setObjectName(QStringLiteral("StatisticsBy") + heading);
  table->setAccessibleName(QStringLiteral("Solved games by ") + heading.toLower());
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectItems);
  int row = 0;
  for (const auto& [key, summary] : summaries) {
    const QStringList cells = {
        nameOf(key),
        QString::number(summary.Solved),
        TimeText(summary.BestSeconds),
        summary.BestWithoutHints ? TimeText(*summary.BestWithoutHints) : QStringLiteral("none"),
        TimeText(summary.MedianSeconds),
        QString::number(summary.HintsUsed)};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(row, column, item);
    }
    ++row;
  }
  table->resizeColumnsToContents();
  table->setCurrentCell(0, 0);
  return table;
}

// The tables of the solved games, or a line saying there are none yet.
void AddTables(const Statistics& statistics, QVBoxLayout& layout, QWidget* parent) {
  const auto byClues = statistics.ByClues();
  if (byClues.empty()) {
    auto* none = new QLabel(QStringLiteral("No game solved yet."), parent);
    none->setObjectName(QStringLiteral("StatisticsNone"));
    layout.addWidget(none);
    return;
  }
  layout.addWidget(TableOf(
      QStringLiteral("Clues"), byClues, [](int clues) { return QString::number(clues); }, parent));
  const auto byLevel = statistics.ByLevel();
  if (byLevel.empty()) return;
  layout.addWidget(TableOf(
      QStringLiteral("Level"), byLevel,
      [](Level level) {
        const std::string_view name = LevelName(level);
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
      },
      parent));
}

}  // namespace

QAction* AddStatisticsItem(QMenu& file, const std::function<void()>& show) {
  auto* item = new QAction(QStringLiteral("Stat&istics"), &file);
  item->setObjectName(QStringLiteral("Statistics"));
  QObject::connect(item, &QAction::triggered, &file, show);
  QAction* before = nullptr;
  for (QAction* existing : file.actions()) {
    if (existing->objectName() == QStringLiteral("Print")) before = existing;
  }
  file.insertAction(before, item);
  if (before != nullptr) file.insertSeparator(before);
  return item;
}

void ShowStatistics(QWidget* window, const Statistics& statistics) {
  auto* dialog = new QDialog(window);
  dialog->setObjectName(QStringLiteral("StatisticsDialog"));
  dialog->setWindowTitle(QStringLiteral("Statistics"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(dialog);
  AddTables(statistics, *layout, dialog);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  layout->addWidget(buttons);
  dialog->open();
}

}  // namespace gridon
