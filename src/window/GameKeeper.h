// The kept games: the game on the board saved on a timer and at close, the last games offered
// back from the File menu.
#pragma once

#include <QTimer>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/KeptGames.h"
#include "player/PlayerTools.h"
#include "player/SavedGame.h"

namespace gridon {

// What the keeper reads of the window whose game it keeps, and what it tells it.
struct KeptWindow {
  // There is a library and a game on the board.
  std::function<bool()> InputOpen;
  // An input handler is running: the board may hold half a change.
  std::function<bool()> HandlerRunning;
  // The checked Difficulty, kept with the game.
  std::function<int()> CheckedClues;
  // A save failed, with the reason in one line, or (an empty reason) saving works again.
  std::function<void(const std::string& reason)> SaveFault;
  // A save changed the kept games (a game took a file, or became the newest).
  std::function<void()> KeptGamesChanged;
  // The start-up notice covers the board: what is played under it costs no kept game.
  std::function<bool()> NoticeUp;
};

// Saves the game a few seconds after the first change that is not yet saved, and at close, into
// the file of its own that KeptGames gives it; reads the kept games once at start-up. Without a
// folder to keep games in, it does nothing.
class GameKeeper {
 public:
  // The save timer ("SaveTimer") is a child of `owner`. `games` gives the whole game to save.
  GameKeeper(QObject* owner, const PlayerTools& tools, GameHolder& games, KeptWindow window);

  GameKeeper(const GameKeeper&) = delete;
  GameKeeper& operator=(const GameKeeper&) = delete;

  void KeepGamesIn(std::filesystem::path folder);
  // How long after the first unsaved change the game is saved; tests shorten it.
  void SetSaveDelay(std::chrono::milliseconds delay) { saveDelay_ = delay; }
  // Why the kept games could not be read at all (an unreadable folder); empty when they could.
  std::string FolderFault() const { return kept_ ? kept_->FolderFault() : std::string(); }
  // The file the game on the board is kept in; empty while it has none.
  std::filesystem::path SavedGamePath() const;

  // Once, at start-up: clears away what killed saves left, reads the kept games and says on
  // standard error which files it could not take. True when a game is kept.
  bool OpenKeptGames();
  // Newest first.
  const std::vector<KeptGame>& Games() const;
  // The file of the kept game on the board, if it is one of them.
  std::optional<std::filesystem::path> FileOnBoard() const;
  // The game from `file` is on the board again and goes on saving there.
  void Resumed(const std::filesystem::path& file);

  // A new deal, or a pasted puzzle, is on the board: a new game, whatever its puzzle.
  void NewDeal();
  // Undo or redo brought an earlier game of this run back: it saves into its own file again.
  void GameRestored();
  // Run after every handler: the first change not yet saved starts the save timer, and later
  // ones leave it running, so that play that never pauses is saved all the same.
  void FollowChanges();
  // A whole game is about to replace the one on the board: what is not yet saved of it is saved
  // now, unless a handler is running.
  void GameLeaves();
  // The window closes: the save that was waiting is made now.
  void SaveAtClose();
  // The event loop has ended: a save that the close had to put off is made now.
  void SaveBeforeExit();

 private:
  // Skipped when the game is as last saved, and while a handler runs (tried again soon).
  void Save();
  void Fault(const std::string& reason);

  const PlayerTools& tools_;
  GameHolder& games_;
  const KeptWindow window_;
  std::optional<KeptGames> kept_;
  // What Games() lists without a folder.
  const std::vector<KeptGame> noGames_;
  // A child of the owner, so that it is found there; it goes with the keeper.
  QTimer timer_;
  // A kill or a crash loses at most this much play.
  std::chrono::milliseconds saveDelay_{3000};
  // PlayerTools::Changes() when FollowChanges last looked.
  std::uint64_t changesSeen_ = 0;
  // The game as last saved, or as last found not worth a file.
  std::optional<SavedGame> lastSaved_;
  // Why the last save failed; empty while saving works.
  std::string fault_;
};

}  // namespace gridon
