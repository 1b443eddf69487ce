// Edit > "Hint": the three stages of a hint over the board and what a screen reader hears of them.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "core/GameState.h"
#include "solver/Hint.h"
#include "window/access/Announcer.h"
#include "window/hints/HintOverlay.h"

namespace gridon {

// Each press goes one stage further. For the next step: the cells outlined with the technique
// named, then the whole sentence, then the placement through `place`. For a wrong entry: "There
// is a mistake on the board", then its cell outlined, then Back to Last Right Board offered.
// The hint shows over the board without a box to close and leaves with the next move, entry or
// Escape (the window calls Leave); it changes nothing until it places.
class HintController {
 public:
  using PlaceDigit = std::function<void(int x, int y, int digit)>;

  // The overlay goes on `boardArea`, under `cover` (the notice panel), which hides it while it
  // shows.
  // The stages are spoken through `announcer`'s status bar, as the verdict is.
  HintController(const GameState& state, QWidget* boardArea, QWidget* cover, Announcer& announcer,
                 PlaceDigit place);

  // One press of Edit > "Hint"; true when it starts a new hint, which the game counts.
  bool Press();
  // The hint goes, if one shows.
  void Leave();
  bool Showing() const { return stage_ > 0; }
  // 1 to 3 while a hint shows, 0 otherwise.
  int Stage() const { return stage_; }
  // The text the stage shows and a screen reader hears; empty while none shows.
  const QString& Text() const { return text_; }

 private:
  void ShowStage(const std::vector<BoardCell>& cells, const std::string& text);

  const GameState& state_;
  HintOverlay* overlay_;
  QWidget* notice_;
  const PlaceDigit place_;
  Hint hint_;
  int stage_ = 0;
  QString text_;
};

}  // namespace gridon
