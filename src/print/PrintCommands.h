// The window's printing: the two print dialogs, the printer they share, and what they print.
#pragma once

#include <QPrinter>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/Clock.h"
#include "core/GameState.h"
#include "core/RandomSource.h"
#include "print/PrintDialogs.h"
#include "print/PrintLayout.h"
#include "solver/Levels.h"

class QPagedPaintDevice;

namespace gridon {

// Print... and Print Puzzle Sheet... (each puzzle's level under its number): each dialog starts
// from the last choice made in it, and a failure is told in a box over the window. Sheets deal from
// a source of their own, so the game's draws are the same with or without them.
class PrintCommands {
 public:
  // `checkedClues` gives the checked Difficulty, the givens a sheet's puzzles have.
  PrintCommands(QWidget* window, const GameState& state, const Clock& clock,
                std::function<int()> checkedClues);

  PrintCommands(const PrintCommands&) = delete;
  PrintCommands& operator=(const PrintCommands&) = delete;

  // Sheets hold puzzles of the level `checkedLevel` gives, made on demand (Level::Ungraded deals
  // any from the library); without this call, any from the library.
  void DealByLevel(std::function<Level()> checkedLevel);

  void OpenGameDialog();
  void OpenSheetDialog();

  // What the dialogs do once accepted: the game on the board, or a sheet of puzzles. False when
  // nothing could be printed (the device refused, the file could not be written, or the library
  // has no such puzzle); LastFailure then says why.
  bool PrintGameTo(QPagedPaintDevice& device, PrintContent content);
  bool PrintSheetTo(QPagedPaintDevice& device, const SheetChoice& choice);
  const QString& LastFailure() const { return failure_; }

 private:
  // Made at the first dialog, so that a game never printed never asks for a printer.
  QPrinter& Printer();
  // Paints the pages on the device; a printer that prints to a PDF file gets the file whole or
  // not at all. False, with failure_ set, when nothing was printed.
  bool Paint(QPagedPaintDevice& device, const std::vector<PrintedPage>& pages);
  void ReportFailure(const QString& what);

  QWidget* const window_;
  const GameState& state_;
  const Clock& clock_;
  const std::function<int()> checkedClues_;
  std::function<Level()> checkedLevel_;
  RandomSource sheetRandom_;
  std::unique_ptr<QPrinter> printer_;
  PrintContent content_ = PrintContent::GivensOnly;
  SheetChoice sheetChoice_;
  QString failure_;
};

}  // namespace gridon
