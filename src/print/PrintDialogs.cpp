// The print dialogs and their option tabs.
#include "print/PrintDialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

namespace gridon {
namespace {

// Builds the dialog both openers share on the shared printer, so paper and destination chosen in
// one dialog stay set for the next. Printing a selection or the current page is turned off in
// every dialog.
QPrintDialog* MakeDialog(QWidget* parent, QPrinter& printer, const QString& title,
                         const QString& objectName) {
  // Each dialog starts from all pages, whatever the last one asked for.
  printer.setPrintRange(QPrinter::AllPages);
  // Together with AllPages, this keeps a page range asked for in the last print from carrying
  // over.
  printer.setFromTo(0, 0);
  auto* dialog = new QPrintDialog(&printer, parent);
  dialog->setObjectName(objectName);
  dialog->setWindowTitle(title);
  // open() returns at once, so nothing else holds the dialog. It is deleted on close, together
  // with its tab and the accepted handler.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog;
}

}  // namespace

void OpenGamePrintDialog(QWidget* parent, QPrinter& printer, PrintContent& content,
                         std::function<void(QPrinter&, PrintContent)> print) {
  QPrintDialog* dialog =
      MakeDialog(parent, printer, QStringLiteral("Print"), QStringLiteral("PrintDialog"));
  // One page: a range means nothing.
  dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
  auto* tab = new QWidget;
  tab->setWindowTitle(QStringLiteral("Puzzle"));
  auto* layout = new QVBoxLayout(tab);
  auto* givensOnly = new QRadioButton(QStringLiteral("&Givens only, to solve on paper"), tab);
  givensOnly->setObjectName(QStringLiteral("GivensOnly"));
  auto* withEntries =
      new QRadioButton(QStringLiteral("Givens with my &entries and pencil marks"), tab);
  withEntries->setObjectName(QStringLiteral("WithEntries"));
  (content == PrintContent::WithEntries ? withEntries : givensOnly)->setChecked(true);
  layout->addWidget(givensOnly);
  layout->addWidget(withEntries);
  layout->addStretch();
  dialog->setOptionTabs({tab});
  // The dialog is the context, so the handler can run only while the dialog lives. `printer` and
  // `content` are held by reference and must outlive the dialog. `content` is written before
  // `print` runs, so the next dialog starts from this choice even when printing fails.
  QObject::connect(dialog, &QDialog::accepted, dialog,
                   [&printer, &content, withEntries, print = std::move(print)] {
                     content = withEntries->isChecked() ? PrintContent::WithEntries
                                                        : PrintContent::GivensOnly;
                     print(printer, content);
                   });
  // Returns before the user answers; printing happens later, from the accepted signal.
  dialog->open();
}

void OpenSheetPrintDialog(QWidget* parent, QPrinter& printer, int clues, SheetChoice& choice,
                          std::function<void(QPrinter&, const SheetChoice&)> print,
                          const QString& level) {
  QPrintDialog* dialog = MakeDialog(parent, printer, QStringLiteral("Print Puzzle Sheet"),
                                    QStringLiteral("PrintSheetDialog"));
  // A sheet's pages are known only once it is dealt: any range may be asked for.
  dialog->setMinMax(1, 99);
  auto* tab = new QWidget;
  tab->setWindowTitle(QStringLiteral("Puzzle Sheet"));
  auto* form = new QFormLayout(tab);
  // With clues 24 and no level, this reads "Puzzles with 24 clues, as File > Difficulty is set".
  const QString what =
      level.isEmpty()
          ? QStringLiteral("Puzzles with %1 clues, as File > Difficulty is set").arg(clues)
          : QStringLiteral(
                "%1 puzzles with %2 clues, as File > Difficulty and File > Level "
                "are set")
                .arg(level)
                .arg(clues);
  auto* about = new QLabel(
      what + QStringLiteral(", each dealt afresh, each with its level under its number. Their "
                            "solutions follow."),
      tab);
  about->setWordWrap(true);
  form->addRow(about);
  auto* count = new QSpinBox(tab);
  count->setObjectName(QStringLiteral("SheetCount"));
  // Limits the count to 1 through 60. setValue clamps a stored count outside that range.
  count->setRange(kFewestSheetPuzzles, kMostSheetPuzzles);
  count->setValue(choice.Count);
  form->addRow(QStringLiteral("&Puzzles:"), count);
  auto* perPage = new QComboBox(tab);
  perPage->setObjectName(QStringLiteral("SheetPerPage"));
  // Each item carries its number as data, which the accepted handler reads back.
  perPage->addItem(QString::number(kSmallSheetPage), kSmallSheetPage);
  perPage->addItem(QString::number(kLargeSheetPage), kLargeSheetPage);
  // Any stored PerPage other than 4 selects the entry for 6.
  perPage->setCurrentIndex(choice.PerPage == kSmallSheetPage ? 0 : 1);
  form->addRow(QStringLiteral("Puzzles to a p&age:"), perPage);
  dialog->setOptionTabs({tab});
  QObject::connect(dialog, &QDialog::accepted, dialog,
                   [&printer, &choice, count, perPage, print = std::move(print)] {
                     // Both fields are stored before `print` runs, so the next sheet dialog starts
                     // from them.
                     choice.Count = count->value();
                     choice.PerPage = perPage->currentData().toInt();
                     print(printer, choice);
                   });
  dialog->open();
}

}  // namespace gridon
