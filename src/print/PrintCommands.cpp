// Opening the print dialogs, printing the game or a sheet, and telling a failure.
#include "print/PrintCommands.h"

#include <QMessageBox>
#include <utility>

#include "core/ProgramInfo.h"
#include "print/PagePainter.h"
#include "print/PuzzleSheet.h"

namespace gridon {

PrintCommands::PrintCommands(QWidget* window, const GameState& state, const Clock& clock,
                             std::function<int()> checkedClues)
    : window_(window), state_(state), clock_(clock), checkedClues_(std::move(checkedClues)) {}

QPrinter& PrintCommands::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void PrintCommands::OpenGameDialog() {
  OpenGamePrintDialog(window_, Printer(), content_,
                      [this](QPrinter& printer, PrintContent content) {
                        if (!PrintGameTo(printer, content))
                          ReportFailure(QStringLiteral("The puzzle"));
                      });
}

void PrintCommands::OpenSheetDialog() {
  OpenSheetPrintDialog(window_, Printer(), checkedClues_(), sheetChoice_,
                       [this](QPrinter& printer, const SheetChoice& choice) {
                         if (!PrintSheetTo(printer, choice)) {
                           ReportFailure(QStringLiteral("The puzzle sheet"));
                         }
                       });
}

bool PrintCommands::PrintGameTo(QPagedPaintDevice& device, PrintContent content) {
  return PaintPages(device, {LayOutGamePage(state_, content, PaperSize(device))});
}

bool PrintCommands::PrintSheetTo(QPagedPaintDevice& device, const SheetChoice& choice) {
  const int clues = checkedClues_();
  const auto sheet =
      DealPuzzleSheet(state_.Puzzles, state_.ClueIndex, clues, choice.Count, sheetRandom_, clock_);
  if (!sheet) return false;
  auto pages = LayOutPuzzleSheet(*sheet, clues, choice.PerPage, PaperSize(device));
  if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
    pages = PagesToPrint(std::move(pages), *printer);
  }
  return !pages.empty() && PaintPages(device, pages);
}

// Window-modal without an event loop of its own: a drawing that lets events run goes on behind it.
void PrintCommands::ReportFailure(const QString& what) {
  auto* box =
      new QMessageBox(QMessageBox::Warning, QString::fromUtf8(kGameTitle),
                      what + QStringLiteral(" could not be printed."), QMessageBox::Ok, window_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace gridon
