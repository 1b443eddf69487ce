// The kept games: the last few games played, each in a file of its own in the user's data
// folder, and which of them the game on the board goes on saving into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "player/SavedGame.h"
#include "solver/Levels.h"

namespace gridon {

// How many games are kept; a new game played past its deal gives the oldest of them up.
inline constexpr std::size_t kMostKeptGames = 5;

struct KeptGame {
  std::filesystem::path File;
  SavedGame Saved;
  // When it was last saved: the file's modification time, in nanoseconds since 1970.
  std::int64_t SavedAt = 0;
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
// resume). Games are told apart by their givens, and a new deal is a new game. Files written by a
// newer Gridon are left alone: never read, never replaced.
class KeptGames {
 public:
  explicit KeptGames(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Once at start-up: removes the temporary files that killed saves left behind, moves the one
  // kept game of earlier versions ("saved-game.txt") into a file of its own, and reads every
  // kept game. Returns a line for standard error for each file it could not take.
  std::vector<std::string> Open();

  const std::vector<KeptGame>& Games() const { return games_; }
  // The file `game` is saved into this run, if it has one.
  std::optional<std::filesystem::path> FileOf(const GameSnapshot& game) const;
  // The game in `file` is on the board again: it goes on saving there.
  void Resumed(const std::filesystem::path& file);
  // A new deal of `given` is on the board: a fresh game, even when the puzzle is one a kept game
  // has, so it takes a file of its own once played and never overwrites the kept one's.
  void NewDeal(const DigitGrid& given);

  // Saves the game into its file, or into a new one when it has none and is worth keeping.
  KeepResult Keep(const SavedGame& saved);

  // The name of the n-th kept game's file (n from 1), and of the one file of earlier versions.
  static std::string FileName(int n);
  static constexpr const char* kOlderFileName = "saved-game.txt";

 private:
  void RemoveStaleTemporaries() const;
  std::vector<std::string> MoveOlderFile();
  // The lowest-numbered free name, written with `saved` or holding the file `from` (moved).
  KeepResult PutInNewFile(const SavedGame& saved);
  void Bind(const std::filesystem::path& file, const DigitGrid& given);
  void Record(const std::filesystem::path& file, const SavedGame& saved);

  const std::filesystem::path folder_;
  std::vector<KeptGame> games_;
  // The files that games of this run save into, by their givens.
  std::vector<std::pair<std::filesystem::path, DigitGrid>> bound_;
};

}  // namespace gridon
