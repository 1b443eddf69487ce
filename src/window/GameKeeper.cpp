// The kept game's timer, file and the last run's game.
#include "window/GameKeeper.h"

#include <system_error>
#include <utility>

#include "core/ConsoleLines.h"
#include "player/SavedGameFile.h"

namespace gridon {
namespace {

// The kept game's file in the user's data folder.
constexpr const char* kSavedGameFile = "saved-game.txt";
// A kill or a crash loses at most this much play.
constexpr int kSaveDelayMs = 3000;
// A save that comes due while a handler runs waits this long for it to end.
constexpr int kSaveRetryMs = 200;

}  // namespace

GameKeeper::GameKeeper(QObject* owner, const PlayerTools& tools, GameHolder& games,
                       KeptWindow window)
    : tools_(tools), games_(games), window_(std::move(window)), timer_(owner) {
  timer_.setObjectName(QStringLiteral("SaveTimer"));
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Save(); });
}

std::filesystem::path GameKeeper::SavedGamePath() const {
  return folder_ ? *folder_ / kSavedGameFile : std::filesystem::path();
}

bool GameKeeper::LookForSavedGame() {
  if (!folder_) return false;
  SavedGameLoad load = ReadSavedGameFile(SavedGamePath());
  if (!load.Error.empty()) ReportError(load.Error);
  if (!load.Game) return false;
  lastGame_ = std::move(load.Game);
  return true;
}

void GameKeeper::FollowChanges() {
  if (tools_.Changes() != changesScheduled_) {
    changesScheduled_ = tools_.Changes();
    ScheduleSave();
  }
}

void GameKeeper::SaveAtClose() {
  timer_.stop();
  Save(true);
}

void GameKeeper::ScheduleSave() {
  if (folder_) timer_.start(kSaveDelayMs);
}

// Only between handlers, when the board holds a whole game; and only once the player has changed
// something this run, so that opening and closing the game keeps the last run's game.
void GameKeeper::Save(bool closing) {
  if (!folder_ || !window_.InputOpen()) return;
  const bool touched = tools_.Changes() > 0;
  if (tools_.Changes() == changesSaved_ && !(closing && touched)) return;
  if (window_.HandlerRunning()) {
    timer_.start(kSaveRetryMs);
    return;
  }
  std::error_code ignored;
  std::filesystem::create_directories(*folder_, ignored);
  const SavedGame game{games_.CurrentGame(), window_.CheckedClues()};
  if (const auto error = WriteSavedGameFile(SavedGamePath(), game)) {
    ReportError("the game could not be saved: " + *error);
    return;
  }
  changesSaved_ = tools_.Changes();
}

}  // namespace gridon
