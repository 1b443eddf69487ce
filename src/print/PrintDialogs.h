// Qt's print dialog for the game on the board and for a puzzle sheet, each with a tab of its own
// options. The dialogs run without an event loop of their own (open, not exec).
#pragma once

#include <QPrinter>
#include <QWidget>
#include <functional>

#include "print/PrintLayout.h"
#include "print/PuzzleSheet.h"

namespace gridon {

// What the sheet dialog asks for; the number of givens is the checked Difficulty's.
struct SheetChoice {
  int Count = kDefaultSheetPuzzles;
  int PerPage = kLargeSheetPage;
};

// Asks where and what to print: givens alone, or with the player's entries and pencil marks.
// `content` starts as the last choice and keeps the new one; `print` runs once accepted.
void OpenGamePrintDialog(QWidget* parent, QPrinter& printer, PrintContent& content,
                         std::function<void(QPrinter&, PrintContent)> print);

// Asks where to print and how many puzzles with `clues` givens, 4 or 6 to a page; `level` names
// the puzzles' level when File > Level has one checked, and is empty for any level.
void OpenSheetPrintDialog(QWidget* parent, QPrinter& printer, int clues, SheetChoice& choice,
                          std::function<void(QPrinter&, const SheetChoice&)> print,
                          const QString& level = {});

}  // namespace gridon
