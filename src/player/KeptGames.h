// The kept games: the last few games played, each in a file of its own in the user's data
// folder, and which of them the game on the board goes on saving into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "player/SavedGame.h"
#include "solver/Levels.h"

namespace gridon {

// How many games are kept; a new game played past its deal gives the oldest of them up.
inline constexpr std::size_t kMostKeptGames = 5;

// A file's modification time, in seconds and nanoseconds since 1970, as the system gives it: a
// single count of nanoseconds would end in 2262.
struct SaveTime {
  std::int64_t Seconds = 0;
  std::int64_t Nanoseconds = 0;

  friend auto operator<=>(const SaveTime&, const SaveTime&) = default;
};

struct KeptGame {
  std::filesystem::path File;
  SavedGame Saved;
  // When it was last saved: the file's modification time.
  SaveTime SavedAt;
};

// The game as the File menu lists it: its level when known, its number of givens, its time,
// whether it was solved, and when it was last saved, in local time ("30 clues, 4:12,
// 2026-12-14 20:15", "Fiendish, 30 clues, 4:12 — solved, 2026-12-14 20:15").
std::string KeptGameName(const KeptGame& game, std::optional<Level> level = std::nullopt);

// Whether anyone has written an entry or a pencil mark into the game since it was dealt, or
// asked it for a hint.
bool PlayedPastDeal(const GameSnapshot& game);

enum class KeepOutcome {
  Kept,
  // Nobody has played it past its deal, and it has no file yet: no kept game is given up for it.
  NotWorthKeeping,
  Failed,
};

// Where a game that has no file yet may go.
enum class KeepRoom {
  // A free name, or the oldest kept game's file when all are taken.
  AnyFile,
  // Only a free name: a game played only under the start-up notice costs no kept game.
  FreeFileOnly,
};

struct KeepResult {
  KeepOutcome Outcome = KeepOutcome::NotWorthKeeping;
  // The file the game was kept in, or for a failure the file it was meant for (may be empty).
  std::filesystem::path File;
  // Why it failed, in one line naming the file.
  std::string Error;
};

// The folder's kept games, newest first. A game keeps one file for the run: the game of a new
// deal gets a file of its own once it has been played past its deal (the oldest of
// kMostKeptGames gives up its file when all are taken), and from then on it, and a game resumed
// from a file, is saved into that file however often it leaves the board and comes back (undo,
// resume). A game is tied to its file, not to its puzzle: two games of one puzzle keep two
// files, and a game that comes back by undo or redo finds its own by what was last saved of it.
// A new deal is a new game. Files written by a newer Gridon are left alone: never read, never
// replaced.
//
// Other copies of the game may keep games in the same folder at the same time. So a file is
// chosen under the folder's lock against the files as they are on disk, and each save first
// checks, under the lock, that the file still holds what this copy last wrote there: when
// another copy has taken it, the game takes a file again instead of writing over that copy's.
class KeptGames {
 public:
  explicit KeptGames(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Once at start-up: removes the temporary files that killed saves left behind, moves the one
  // kept game of earlier versions ("saved-game.txt") into a file of its own, and reads every
  // kept game. Returns a line for standard error for each file it could not take.
  std::vector<std::string> Open();
  // Why the folder's kept games could not be read at all (a folder closed to this user), in one
  // line; empty when they could, or when there is no folder yet.
  const std::string& FolderFault() const { return folderFault_; }

  const std::vector<KeptGame>& Games() const { return games_; }
  // The file the game on the board, `game`, is saved into this run, if it has one.
  std::optional<std::filesystem::path> FileOf(const GameSnapshot& game) const;
  // The game in `file` is on the board again: it goes on saving there.
  void Resumed(const std::filesystem::path& file);
  // A new deal of `given` is on the board: a fresh game, even when the puzzle is one a kept game
  // has, so it takes a file of its own once played and never overwrites the kept one's.
  void NewDeal(const DigitGrid& given);
  // Undo or redo brought back `game`, a game this run had on the board before: it saves into
  // the file it was last saved in, whatever other game of its puzzle has a file too.
  void GameRestored(const GameSnapshot& game);

  // Saves the game into its file, or into a new one when it has none and is worth keeping.
  KeepResult Keep(const SavedGame& saved, KeepRoom room = KeepRoom::AnyFile);

  // The name of the n-th kept game's file (n from 1), and of the one file of earlier versions.
  static std::string FileName(int n);
  static constexpr const char* kOlderFileName = "saved-game.txt";

 private:
  // A file of this run's games, and what this copy last wrote there or read from it.
  struct Binding {
    std::filesystem::path File;
    SavedGame Written;
  };

  void RemoveStaleTemporaries() const;
  std::vector<std::string> MoveOlderFile();
  // Under the lock: a file for a game that has none, against the files as they are on disk.
  KeepResult TakeFile(const SavedGame& saved, KeepRoom room);
  // The lowest-numbered free name, written with `saved`.
  KeepResult PutInNewFile(const SavedGame& saved);
  // The kept games as they are on disk now, read without setting anything aside.
  std::vector<KeptGame> GamesOnDisk() const;
  // The binding of the game on the board, when it is a game of `given`.
  Binding* BindingOf(const DigitGrid& given);
  void Bind(const std::filesystem::path& file, const SavedGame& saved);
  void Record(const std::filesystem::path& file, const SavedGame& saved);

  const std::filesystem::path folder_;
  std::vector<KeptGame> games_;
  std::vector<Binding> bound_;
  // The file of the game on the board; empty while it has none.
  std::filesystem::path onBoard_;
  std::string folderFault_;
};

}  // namespace gridon
