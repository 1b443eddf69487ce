// The Help menu: the list of keys and the About box.
#pragma once

#include <QMenu>

namespace gridon {

// Both open beside the window without blocking it (see HelpMenu.cpp).
class HelpMenu : public QMenu {
 public:
  // `window` is the game's window, over which the boxes open.
  HelpMenu(QWidget* window, QWidget* parent);

 private:
  void ShowAbout();

  QWidget* const window_;
};

}  // namespace gridon
