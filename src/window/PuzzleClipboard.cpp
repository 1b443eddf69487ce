// Copy Puzzle and Paste Puzzle's clipboard work and the refused paste's message.
#include "window/PuzzleClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QString>
#include <string_view>

namespace gridon {

void CopyPuzzleText(const DigitGrid& given) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(FormatPuzzleText(given)));
}

// The message box opens without an event loop of its own, like About.
std::optional<PuzzleTextRead> PastedPuzzle(QWidget* window) {
  // The bytes the clipboard holds, never decoded into a string of twice their size: a text far
  // too long to be a puzzle is refused by its size, and a byte that is not UTF-8 is named as the
  // bytes stand.
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  const QByteArray bytes =
      mime != nullptr && mime->hasText() ? mime->data(QStringLiteral("text/plain")) : QByteArray();
  PuzzleTextRead read =
      ReadPuzzleText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (read.Fault == PuzzleTextFault::None) return read;
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Paste Puzzle"),
                              QString::fromStdString(read.Message), QMessageBox::Ok, window);
  box->setObjectName(QStringLiteral("PasteRefused"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  return std::nullopt;
}

}  // namespace gridon
