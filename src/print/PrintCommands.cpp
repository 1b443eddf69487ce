// Opening the print dialogs, printing the game or a sheet, and telling a failure.
#include "print/PrintCommands.h"

#include <QBuffer>
#include <QFile>
#include <QMessageBox>
#include <QPdfWriter>
#include <utility>

#include "core/GameConstants.h"
#include "core/ProgramInfo.h"
#include "print/PagePainter.h"
#include "print/PdfFile.h"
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
  const int clues = checkedClues_();
  const Level level = checkedLevel_ ? checkedLevel_() : Level::Ungraded;
  const std::string_view levelName = level == Level::Ungraded ? "" : LevelName(level);
  OpenSheetPrintDialog(
      window_, Printer(), clues, sheetChoice_,
      [this](QPrinter& printer, const SheetChoice& choice) {
        if (!PrintSheetTo(printer, choice)) ReportFailure(QStringLiteral("The puzzle sheet"));
      },
      QString::fromUtf8(levelName.data(), static_cast<qsizetype>(levelName.size())));
}

bool PrintCommands::PrintGameTo(QPagedPaintDevice& device, PrintContent content) {
  return Paint(device, {LayOutGamePage(state_, content, PaperSize(device))});
}

void PrintCommands::DealByLevel(std::function<Level()> checkedLevel) {
  checkedLevel_ = std::move(checkedLevel);
}

bool PrintCommands::PrintSheetTo(QPagedPaintDevice& device, const SheetChoice& choice) {
  const int clues = checkedClues_();
  // Any level deals from the library as New Puzzle does; a level is made on demand, so every
  // level has puzzles of every number of clues.
  const Level level = checkedLevel_ ? checkedLevel_() : Level::Ungraded;
  const auto sheet = level == Level::Ungraded
                         ? DealPuzzleSheet(state_.Puzzles, state_.ClueIndex, clues, choice.Count,
                                           sheetRandom_, clock_)
                         : MakePuzzleSheet(level, clues, choice.Count, sheetRandom_, clock_);
  if (!sheet) {
    failure_ =
        level == Level::Ungraded
            ? QStringLiteral("the library has no puzzle with %1 clues").arg(clues)
            : QStringLiteral("no puzzle of this level with %1 clues could be made").arg(clues);
    return false;
  }
  auto pages =
      LayOutPuzzleSheet(*sheet, clues, choice.PerPage, PaperSize(device), SheetLevelNames(*sheet));
  if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
    pages = PagesToPrint(std::move(pages), *printer);
  }
  if (pages.empty()) {
    failure_ = QStringLiteral("the pages asked for are not on the sheet");
    return false;
  }
  return Paint(device, pages);
}

bool PrintCommands::Paint(QPagedPaintDevice& device, const std::vector<PrintedPage>& pages) {
  failure_.clear();
  auto* printer = dynamic_cast<QPrinter*>(&device);
  if (printer == nullptr || printer->outputFormat() != QPrinter::PdfFormat ||
      printer->outputFileName().isEmpty()) {
    if (PaintPages(device, pages)) return true;
    failure_ = QStringLiteral("the printer refused the pages");
    return false;
  }
  // Qt's own PDF output says nothing when the file fails to take the pages, and leaves what it
  // wrote: the PDF is made in memory with the printer's settings and then written whole.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(printer->resolution());
    writer.setPageLayout(printer->pageLayout());
    writer.setTitle(printer->docName());
    writer.setCreator(printer->creator());
    if (!PaintPages(writer, pages)) {
      failure_ = QStringLiteral("the PDF could not be made");
      return false;
    }
  }
  const std::filesystem::path file = QFile::encodeName(printer->outputFileName()).toStdString();
  if (const auto why = WritePdfFile(file, pdf.data())) {
    failure_ = QString::fromStdString(*why);
    return false;
  }
  return true;
}

// Window-modal without an event loop of its own: a drawing that lets events run goes on behind it.
void PrintCommands::ReportFailure(const QString& what) {
  auto* box = new QMessageBox(QMessageBox::Warning, QString::fromUtf8(kGameTitle),
                              what + QStringLiteral(" could not be printed: %1.").arg(failure_),
                              QMessageBox::Ok, window_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace gridon
