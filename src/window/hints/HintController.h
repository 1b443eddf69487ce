// Edit > "Hint": the three stages of a hint over the board and what a screen reader hears of
// them.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "core/GameState.h"
#include "solver/HintStep.h"
#include "window/access/Announcer.h"
#include "window/hints/HintOverlay.h"

namespace gridon {

// Each press goes one stage further, one step at a time. For the next step: its cells outlined
// and the technique named, then its sentence with its picture, then the step applied as one
// undoable step (a digit placed through `place`, or candidates taken out of the marks through
// `mark`), so the next press starts on the next step. For a mistake: that there is one, then its
// cell outlined and named, then Back to Last Right Board offered (a wrong entry) or the cell's
// marks made its candidates (wrong marks). Every stage is spoken. The hint shows over the board
// without a box to close and leaves with the next move, entry or Escape (the window calls Leave).
class HintController {
 public:
  using PlaceDigit = std::function<void(int x, int y, int digit)>;
  using SetMarks = std::function<void(const std::vector<MarkChange>& changes)>;

  // The overlay goes on `boardArea`, under `cover` (the notice panel), which hides it while it
  // shows. The stages are spoken through `announcer`, as the verdict is.
  HintController(const GameState& state, QWidget* boardArea, QWidget* cover, Announcer& announcer,
                 PlaceDigit place, SetMarks mark);

  // One press of Edit > "Hint"; true when it starts a new hint, which the game counts.
  bool Press();
  // The hint goes, if one shows.
  void Leave();
  bool Showing() const { return stage_ > 0; }
  // 1 to 3 while a hint shows, 0 otherwise.
  int Stage() const { return stage_; }
  // What the stage says in full (a screen reader hears it); empty while none shows.
  const QString& Text() const { return text_; }
  // The hint showing: Help > "Techniques" opens at its technique's page.
  const HintStep& Current() const { return hint_; }

 private:
  void ShowStage(const std::vector<BoardCell>& cells, bool picture, const std::string& text,
                 const std::string& shortText, const std::string& spoken);

  const GameState& state_;
  HintOverlay* overlay_;
  Announcer& announcer_;
  const PlaceDigit place_;
  const SetMarks mark_;
  HintStep hint_;
  int stage_ = 0;
  QString text_;
};

}  // namespace gridon
