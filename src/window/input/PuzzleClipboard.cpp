// Copy Puzzle and Paste Puzzle's clipboard work and the refused paste's message.
#include "window/input/PuzzleClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QString>
#include <cstdint>
#include <string_view>

#include "window/input/ClipboardSize.h"

namespace gridon {

void CopyPuzzleText(const DigitGrid& given) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(FormatPuzzleText(given)));
}

namespace {

// Says why in a box that opens without an event loop of its own, like About.
std::optional<PuzzleTextRead> Refused(QWidget* window, const PuzzleTextRead& read) {
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Paste Puzzle"),
                              QString::fromStdString(read.Message), QMessageBox::Ok, window);
  box->setObjectName(QStringLiteral("PasteRefused"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  return std::nullopt;
}

}  // namespace

std::optional<PuzzleTextRead> PastedPuzzle(QWidget* window) {
  // Another program's text far too long to be a puzzle is refused by the size its owner gives,
  // before any of it is taken.
  const std::optional<std::uint64_t> size = ClipboardTextBytes();
  if (size && *size > kMostPuzzleTextBytes) {
    return Refused(window, RefuseLongPuzzleText(static_cast<std::size_t>(*size)));
  }
  // Otherwise the bytes the clipboard holds, never decoded into a string of twice their size: a
  // text too long is refused by its size, and a byte that is not UTF-8 is named as it stands.
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  const QByteArray bytes =
      mime != nullptr && mime->hasText() ? mime->data(QStringLiteral("text/plain")) : QByteArray();
  const PuzzleTextRead read =
      ReadPuzzleText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (read.Fault == PuzzleTextFault::None) return read;
  return Refused(window, read);
}

}  // namespace gridon
