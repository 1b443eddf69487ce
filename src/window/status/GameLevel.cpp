// The level of the game on the board.
#include "window/status/GameLevel.h"

#include <QAccessible>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "solver/Grading.h"

namespace gridon {

GameLevel::GameLevel(const GameState& state, LevelLabel& label, Announcer& announcer,
                     std::function<bool()> noticeShows)
    : state_(state), label_(label), announcer_(announcer), noticeShows_(std::move(noticeShows)) {}

void GameLevel::Follow() {
  if (pending_ || state_.Given == graded_) return;
  pending_ = true;
  QTimer::singleShot(0, this, [this] { Grade(); });
}

void GameLevel::Grade() {
  pending_ = false;
  graded_ = state_.Given;
  const bool anyGiven = std::any_of(state_.Given.begin(), state_.Given.end(), [](const auto& c) {
    return std::any_of(c.begin(), c.end(), [](std::int32_t d) { return d != 0; });
  });
  const Level level = anyGiven ? GradePuzzle(state_.Given, state_.Solution).Level : Level::Ungraded;
  label_.ShowLevel(level);
  // A new game's level is heard as it is seen; under the notice, the notice is what is read.
  if (level != Level::Ungraded && !noticeShows_() && QAccessible::isActive()) {
    announcer_.Say(label_.accessibleName());
  }
}

}  // namespace gridon
