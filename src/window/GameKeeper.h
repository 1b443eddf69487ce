// The kept game: saved between runs on a timer and at close, offered back until resumed.
#pragma once

#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "player/PlayerTools.h"
#include "player/SavedGame.h"

namespace gridon {

// What the keeper reads of the window whose game it keeps.
struct KeptWindow {
  // There is a library and a game on the board.
  std::function<bool()> InputOpen;
  // An input handler is running: the board may hold half a change.
  std::function<bool()> HandlerRunning;
  // The checked Difficulty, kept with the game.
  std::function<int()> CheckedClues;
};

// Saves the game a few seconds after each change the tools count, and at close; reads the last
// run's game once at start-up and holds it until the player resumes it. Without a folder to keep
// games in, it does nothing.
class GameKeeper {
 public:
  // The save timer ("SaveTimer") is a child of `owner`. `games` gives the whole game to save.
  GameKeeper(QObject* owner, const PlayerTools& tools, GameHolder& games, KeptWindow window);

  GameKeeper(const GameKeeper&) = delete;
  GameKeeper& operator=(const GameKeeper&) = delete;

  void KeepGamesIn(std::filesystem::path folder) { folder_ = std::move(folder); }
  // The file the game is kept in; empty when none.
  std::filesystem::path SavedGamePath() const;

  // Reads the game the last run kept; a refused file is set aside. True when one waits.
  bool LookForSavedGame();
  // The game the last run kept, until it is resumed.
  const std::optional<SavedGame>& LastGame() const { return lastGame_; }
  void LastGameResumed() { lastGame_.reset(); }

  // Run after every handler: a change since the last call schedules a save.
  void FollowChanges();
  // The window closes: the save that was waiting is made now.
  void SaveAtClose();

 private:
  void ScheduleSave();
  // A save with no change since the last one is skipped, unless the window closes on a game the
  // player has touched this run: its clock has gone on since.
  void Save(bool closing = false);

  const PlayerTools& tools_;
  GameHolder& games_;
  const KeptWindow window_;
  std::optional<std::filesystem::path> folder_;
  std::optional<SavedGame> lastGame_;
  // A child of the owner, so that it is found there; it goes with the keeper.
  QTimer timer_;
  // PlayerTools::Changes() when the game was last saved, and when a save was last scheduled.
  std::uint64_t changesSaved_ = 0;
  std::uint64_t changesScheduled_ = 0;
};

}  // namespace gridon
