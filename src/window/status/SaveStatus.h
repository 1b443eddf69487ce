// "not saved" in the menu bar beside the clock, shown while the game cannot be kept.
#pragma once

#include <QLabel>
#include <QMenuBar>
#include <string>

namespace gridon {

// Hidden while saving works; when a save fails it reads "not saved", with the reason as its
// tooltip and for screen readers, just left of whatever stands in the menu bar's top-right
// corner (the clock). It never opens a box during play, and it leaves the corner and the menus
// where they are: it lies over the bar's free middle.
class SaveStatus : public QLabel {
 public:
  explicit SaveStatus(QMenuBar& bar);

  // The reason the last save failed, or an empty one once a save has worked again.
  void ShowFault(const std::string& reason);
  // Another label left of the corner (the level): the indicator stands left of it while it
  // shows, never over it.
  void StayLeftOf(QWidget& neighbour);

 protected:
  // Follows the bar and its corner widget as they move, resize, show or hide.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  QMenuBar& bar_;
  QWidget* neighbour_ = nullptr;
};

}  // namespace gridon
