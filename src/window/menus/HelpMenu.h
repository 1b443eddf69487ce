// The Help menu: the list of keys, the techniques and the About box.
#pragma once

#include <QMenu>
#include <functional>

#include "solver/Step.h"

namespace gridon {

// Both open beside the window without blocking it (see HelpMenu.cpp).
class HelpMenu : public QMenu {
 public:
  // `window` is the game's window, over which the boxes open; Techniques opens at the page of
  // `shownTechnique`'s answer (the hint showing, or the first page).
  HelpMenu(QWidget* window, QWidget* parent, std::function<Technique()> shownTechnique);

 private:
  void ShowAbout();

  QWidget* const window_;
  const std::function<Technique()> shownTechnique_;
};

}  // namespace gridon
