// File > "Statistics": the solved games per number of clues in a small dialog.
#pragma once

#include <QAction>
#include <QMenu>
#include <functional>

#include "player/Statistics.h"

namespace gridon {

// Before File > "Print...", always open.
QAction* AddStatisticsItem(QMenu& file, const std::function<void()>& show);

// A small modeless dialog with one row per number of clues: games solved, best and median time,
// hints used.
void ShowStatistics(QWidget* window, const Statistics& statistics);

}  // namespace gridon
