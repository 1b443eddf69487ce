// Edit > "Hint": the three stages of a hint over the board, what a screen reader hears of them,
// and the count of hints the game has used.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "core/GameState.h"
#include "solver/Hint.h"
#include "window/Announcer.h"
#include "window/HintOverlay.h"

namespace gridon {

// Tells a screen reader a hint's text, the way the verdict is told today: the notice's name,
// shown, and an alert. The one place to re-point when the window gets a general announcer.
void AnnounceHint(QWidget& notice, const QString& text);

// The game's time as a solved game's announcement tells it: "4:12 with 2 hints", or "4:12"
// alone when the game used none.
std::string TimeWithHints(const std::string& time, int hints);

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

  // One press of Edit > "Hint".
  void Press();
  // The hint goes, if one shows.
  void Leave();
  bool Showing() const { return stage_ > 0; }
  // 1 to 3 while a hint shows, 0 otherwise.
  int Stage() const { return stage_; }
  // The text the stage shows and a screen reader hears; empty while none shows.
  const QString& Text() const { return text_; }

  // The hints this game has used: each first press counts one.
  int Used() const { return used_; }
  void SetUsed(int used) { used_ = used; }

 private:
  void ShowStage(const std::vector<BoardCell>& cells, const std::string& text);

  const GameState& state_;
  HintOverlay* overlay_;
  QWidget* notice_;
  const PlaceDigit place_;
  Hint hint_;
  int stage_ = 0;
  int used_ = 0;
  QString text_;
};

}  // namespace gridon
