// Help > "Keys".
#include "window/menus/KeysDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "window/menus/KeyGuide.h"

namespace gridon {

QDialog* CreateKeysDialog(QWidget* parent) {
  // The dialog is a child of `parent`, and WA_DeleteOnClose frees it when closed, so the caller
  // keeps no pointer after opening it.
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("KeysDialog"));
  dialog->setWindowTitle(QStringLiteral("Keys"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // WindowModal blocks input only to the parent's window, not to the whole application.
  dialog->setWindowModality(Qt::WindowModal);

  // There is one table row per kKeyGuide entry and two columns, Key and Action.
  auto* table = new QTableWidget(static_cast<int>(kKeyGuide.size()), 2, dialog);
  table->setObjectName(QStringLiteral("KeyTable"));
  table->setAccessibleName(QStringLiteral("Keys"));
  table->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Action")});
  table->verticalHeader()->hide();
  // The table is read only, and whole rows are selected, so moving through it goes row by row.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setWordWrap(true);
  for (int row = 0; row < static_cast<int>(kKeyGuide.size()); ++row) {
    const KeyGuideEntry& entry = kKeyGuide[static_cast<std::size_t>(row)];
    table->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(entry.Keys)));
    table->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(entry.Action)));
  }
  // The key column fits its text, and the action column takes the rest of the width.
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // Rows follow their text as the columns settle, not the widths before the dialog showed.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The first row starts as the current cell, so keyboard focus lands on a row right away.
  table->setCurrentCell(0, 0);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  // Close emits rejected, and reject hides the dialog, which WA_DeleteOnClose then deletes.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(table);
  layout->addWidget(buttons);
  // This is only the starting size; the layout lets the player resize the dialog.
  dialog->resize(680, 470);
  return dialog;
}

}  // namespace gridon
