// File > "Enter Puzzle" and "Start Puzzle", and the message that says why a puzzle cannot start.
#pragma once

#include <QAction>
#include <QMenu>
#include <functional>
#include <string>

namespace gridon {

struct PuzzleEntryItems {
  QAction* Enter = nullptr;
  QAction* Start = nullptr;
};

// Both greyed out, after File > "New Puzzle".
PuzzleEntryItems AddPuzzleEntryItems(QMenu& file, const std::function<void()>& enter,
                                     const std::function<void()>& start);

// A message box, open without blocking, as a refused paste says why.
void SayPuzzleCannotStart(QWidget* window, const std::string& message);

}  // namespace gridon
