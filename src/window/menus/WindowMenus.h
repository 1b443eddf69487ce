// The menu bar's menus and items the window follows and reads.
#pragma once

#include <QAction>

#include "window/menus/EditMenu.h"
#include "window/menus/FileMenu.h"
#include "window/menus/LevelMenu.h"
#include "window/menus/PuzzleEntryItems.h"
#include "window/menus/ViewMenu.h"

namespace gridon {

struct WindowMenus {
  FileMenu* File = nullptr;
  LevelMenu* Level = nullptr;
  PuzzleEntryItems Entry;
  EditMenu* Edit = nullptr;
  QAction* RemoveMarks = nullptr;
  ViewMenu* View = nullptr;
};

}  // namespace gridon
