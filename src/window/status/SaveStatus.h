// "not saved" in the menu bar beside the clock, shown while the game cannot be kept.
#pragma once

#include <QMenuBar>
#include <string>

#include "window/status/CornerLabel.h"

namespace gridon {

// Hidden while saving works; when a save fails it reads "not saved", with the reason as its
// tooltip and for screen readers, just left of `neighbour` (the level beside the clock). It never
// opens a box during play.
class SaveStatus : public CornerLabel {
 public:
  SaveStatus(QMenuBar& bar, QWidget& neighbour);

  // The reason the last save failed, or an empty one once a save has worked again.
  void ShowFault(const std::string& reason);

 private:
  void Place() override;
};

}  // namespace gridon
