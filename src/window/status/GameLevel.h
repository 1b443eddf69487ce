// The level of the game on the board: graded once events run, shown beside the clock and heard.
#pragma once

#include <QObject>
#include <functional>

#include "core/GameState.h"
#include "window/access/Announcer.h"
#include "window/status/LevelLabel.h"

namespace gridon {

// Grades the board's givens after the handler that changed them, never inside it, so no deal
// or start-up waits for the solver; the label shows the level and a screen reader hears it,
// unless the notice is over the board and is what is read.
class GameLevel : public QObject {
 public:
  GameLevel(const GameState& state, LevelLabel& label, Announcer& announcer,
            std::function<bool()> noticeShows);

  // Run after every handler: a change of givens is graded once events run.
  void Follow();

 private:
  void Grade();

  const GameState& state_;
  LevelLabel& label_;
  Announcer& announcer_;
  std::function<bool()> noticeShows_;
  DigitGrid graded_{};
  bool pending_ = false;
};

}  // namespace gridon
