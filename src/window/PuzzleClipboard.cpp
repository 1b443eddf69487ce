// Copy Puzzle and Paste Puzzle's clipboard work and the refused paste's message.
#include "window/PuzzleClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

namespace gridon {

void CopyPuzzleText(const DigitGrid& given) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(FormatPuzzleText(given)));
}

// The message box opens without an event loop of its own, like About.
std::optional<PuzzleTextRead> PastedPuzzle(QWidget* window) {
  PuzzleTextRead read = ReadPuzzleText(QGuiApplication::clipboard()->text().toStdString());
  if (read.Fault == PuzzleTextFault::None) return read;
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Paste Puzzle"),
                              QString::fromStdString(read.Message), QMessageBox::Ok, window);
  box->setObjectName(QStringLiteral("PasteRefused"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  return std::nullopt;
}

}  // namespace gridon
