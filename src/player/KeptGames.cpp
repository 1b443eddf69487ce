// The kept games' files: their names, moving the older single file in, choosing a file for a new
// game, and clearing away what killed saves left behind.
#include "player/KeptGames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "library/FileChannel.h"
#include "player/FolderLock.h"
#include "player/GameClock.h"
#include "player/SavedGameFile.h"

namespace gridon {
namespace {

constexpr std::string_view kFilePrefix = "saved-game-";
constexpr std::string_view kFileSuffix = ".txt";
// A new game looks this far for a free name; past it the folder is full of strangers' files.
constexpr int kMostFileNumbers = 1000;
// "<name>.XXXXXX": the part mkstemp adds to a save's temporary file.
constexpr std::size_t kTemporaryTail = 7;

// "saved-game-<n>.txt", n a whole number from 1 written without leading zeros.
bool IsKeptFileName(std::string_view name) {
  if (!name.starts_with(kFilePrefix) || !name.ends_with(kFileSuffix)) return false;
  name.remove_prefix(kFilePrefix.size());
  name.remove_suffix(kFileSuffix.size());
  return !name.empty() && name.size() <= 6 && name[0] != '0' &&
         name.find_first_not_of("0123456789") == std::string_view::npos;
}

SaveTime ModifiedAt(const std::filesystem::path& file) {
  struct stat status {};
  timespec time{};
  if (::stat(file.c_str(), &status) == 0) {
    time = status.st_mtim;
  } else {
    ::clock_gettime(CLOCK_REALTIME, &time);
  }
  return {static_cast<std::int64_t>(time.tv_sec), static_cast<std::int64_t>(time.tv_nsec)};
}

bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

void NewestFirst(std::vector<KeptGame>& games) {
  std::stable_sort(games.begin(), games.end(), [](const KeptGame& a, const KeptGame& b) {
    return a.SavedAt != b.SavedAt ? a.SavedAt > b.SavedAt : a.File < b.File;
  });
}

// The kept games' file names in the folder, in no order.
std::vector<std::filesystem::path> KeptFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (IsKeptFileName(entry->path().filename().string())) files.push_back(entry->path());
  }
  return files;
}

}  // namespace

std::string KeptGameName(const KeptGame& game, std::optional<Level> level) {
  const std::time_t seconds = static_cast<std::time_t>(game.SavedAt.Seconds);
  std::tm local{};
  char date[32] = "";
  if (::localtime_r(&seconds, &local) != nullptr) {
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local);
  }
  std::string name = level ? std::string(LevelName(*level)) + ", " : std::string();
  name += std::to_string(CountGivens(game.Saved.Game.Given)) + " clues, " +
          FormatElapsed(game.Saved.Game.ElapsedSeconds);
  if (game.Saved.Game.Outcome == Verdict::Solved) name += " \u2014 solved";
  return name + ", " + date;
}

bool PlayedPastDeal(const GameSnapshot& game) {
  if (game.HintsUsed > 0) return true;
  for (std::size_t x = 0; x < 9; ++x) {
    for (std::size_t y = 0; y < 9; ++y) {
      if (game.Given[x][y] != 0) continue;
      if (game.Entry[x][y] != 0 || game.Marks[x][y] != 0) return true;
    }
  }
  return false;
}

std::string KeptGames::FileName(int n) {
  return std::string(kFilePrefix) + std::to_string(n) + std::string(kFileSuffix);
}

std::vector<std::string> KeptGames::Open() {
  games_.clear();
  bound_.clear();
  onBoard_.clear();
  folderFault_.clear();
  struct stat status {};
  int fault = 0;
  if (::stat(folder_.c_str(), &status) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) fault = errno;
  } else if (S_ISDIR(status.st_mode) &&
             ::faccessat(AT_FDCWD, folder_.c_str(), R_OK | X_OK, AT_EACCESS) != 0) {
    fault = errno;
  }
  if (fault != 0) {
    // Said of the folder, not of a file in it that may not even exist.
    folderFault_ = "The kept games in " + folder_.string() +
                   " could not be read: " + std::strerror(fault) + ".";
    return {folderFault_};
  }
  if (!S_ISDIR(status.st_mode)) return {};
  RemoveStaleTemporaries();
  std::vector<std::string> notes = MoveOlderFile();
  for (const auto& file : KeptFilesIn(folder_)) {
    SavedGameLoad load = ReadSavedGameFile(file);
    if (!load.Error.empty()) notes.push_back(load.Error);
    if (load.Game) games_.push_back({file, *load.Game, ModifiedAt(file)});
  }
  NewestFirst(games_);
  return notes;
}

// Only names of the exact form a save gives its temporary file, and only files no save holds.
void KeptGames::RemoveStaleTemporaries() const {
  const std::filesystem::path older = folder_ / kOlderFileName;
  std::vector<std::filesystem::path> stale;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() <= kTemporaryTail) continue;
    const std::string base = name.substr(0, name.size() - kTemporaryTail);
    const bool ours = base == kOlderFileName || IsKeptFileName(base);
    if (ours && IsSaveTemporaryOf(entry->path(), folder_ / base)) stale.push_back(entry->path());
  }
  for (const auto& file : stale) FileChannel::RemoveUnlocked(file);
}

// A hard link first, so that the game stands under one name or the other at every moment and
// no other file is ever replaced; the file keeps its time.
std::vector<std::string> KeptGames::MoveOlderFile() {
  const std::filesystem::path older = folder_ / kOlderFileName;
  SavedGameLoad load = ReadSavedGameFile(older);
  std::vector<std::string> notes;
  if (!load.Error.empty()) notes.push_back(load.Error);
  if (!load.Game) return notes;
  for (int n = 1; n <= kMostFileNumbers; ++n) {
    const std::filesystem::path file = folder_ / FileName(n);
    if (::link(older.c_str(), file.c_str()) == 0) {
      ::unlink(older.c_str());
      return notes;
    }
    if (errno != EEXIST) {
      notes.push_back("The saved game " + older.string() + " could not be moved to " +
                      file.filename().string() + " (" + std::strerror(errno) +
                      "); it is read where it is.");
      break;
    }
  }
  games_.push_back({older, *load.Game, ModifiedAt(older)});
  return notes;
}

std::optional<std::filesystem::path> KeptGames::FileOf(const GameSnapshot& game) const {
  for (const Binding& binding : bound_) {
    if (binding.File == onBoard_ && binding.Written.Game.Given == game.Given) return binding.File;
  }
  return std::nullopt;
}

void KeptGames::Resumed(const std::filesystem::path& file) {
  for (const KeptGame& game : games_) {
    if (game.File == file) {
      Bind(file, game.Saved);
      return;
    }
  }
}

// The games the run had before stay bound to their files: undo may bring them back.
void KeptGames::NewDeal(const DigitGrid& /*given*/) { onBoard_.clear(); }

// Saved as it left the board, so what was last written of it tells which file is its own.
void KeptGames::GameRestored(const GameSnapshot& game) {
  const auto sameBoard = [&game](const Binding& binding) {
    const GameSnapshot& written = binding.Written.Game;
    return written.Given == game.Given && written.Entry == game.Entry &&
           written.Marks == game.Marks;
  };
  const auto samePuzzle = [&game](const Binding& binding) {
    return binding.Written.Game.Given == game.Given;
  };
  const auto exact = std::find_if(bound_.begin(), bound_.end(), sameBoard);
  if (exact != bound_.end()) {
    onBoard_ = exact->File;
    return;
  }
  // A whole step of the same game (back to the last right board, say): it stays in its file.
  if (std::any_of(bound_.begin(), bound_.end(), [&](const Binding& binding) {
        return binding.File == onBoard_ && samePuzzle(binding);
      })) {
    return;
  }
  const auto games = std::count_if(bound_.begin(), bound_.end(), samePuzzle);
  onBoard_ = games == 1 ? std::find_if(bound_.begin(), bound_.end(), samePuzzle)->File
                        : std::filesystem::path();
}

KeepResult KeptGames::Keep(const SavedGame& saved, KeepRoom room) {
  Binding* binding = BindingOf(saved.Game.Given);
  if (binding == nullptr && !PlayedPastDeal(saved.Game)) return {};
  const FolderLock lock(folder_);
  if (lock.TimedOut()) {
    return {KeepOutcome::Failed, binding != nullptr ? binding->File : std::filesystem::path(),
            "The game could not be saved: " + lock.Busy() + "."};
  }
  if (binding != nullptr) {
    const std::filesystem::path file = binding->File;
    const std::optional<SavedGame> onDisk = ReadSavedGameAsItIs(file);
    const bool stillOurs = onDisk ? *onDisk == binding->Written : !Exists(file);
    if (stillOurs) {
      if (auto error = WriteSavedGameFile(file, saved)) {
        return {KeepOutcome::Failed, file, std::move(*error)};
      }
      binding->Written = saved;
      Record(file, saved);
      return {KeepOutcome::Kept, file, {}};
    }
    // Another copy of the game has put its own game there since: this one goes elsewhere.
    std::erase_if(bound_, [&](const Binding& other) { return other.File == file; });
    onBoard_.clear();
    if (!PlayedPastDeal(saved.Game)) return {};
  }
  return TakeFile(saved, room);
}

// Against the folder as it is now, which other copies may have changed since start-up.
KeepResult KeptGames::TakeFile(const SavedGame& saved, KeepRoom room) {
  games_ = GamesOnDisk();
  if (games_.size() < kMostKeptGames) return PutInNewFile(saved);
  if (room == KeepRoom::FreeFileOnly) return {};
  // Replaced in one step: the oldest game goes only once the new one is whole on disk.
  const std::filesystem::path oldest = games_.back().File;
  if (auto error = WriteSavedGameFile(oldest, saved)) {
    return {KeepOutcome::Failed, oldest, std::move(*error)};
  }
  Bind(oldest, saved);
  Record(oldest, saved);
  return {KeepOutcome::Kept, oldest, {}};
}

KeepResult KeptGames::PutInNewFile(const SavedGame& saved) {
  for (int n = 1; n <= kMostFileNumbers; ++n) {
    const std::filesystem::path file = folder_ / FileName(n);
    if (Exists(file)) continue;
    NewSavedGameFile written = WriteNewSavedGameFile(file, saved);
    if (written.NameTaken) continue;
    if (!written.Written) return {KeepOutcome::Failed, file, std::move(written.Error)};
    Bind(file, saved);
    Record(file, saved);
    return {KeepOutcome::Kept, file, {}};
  }
  return {KeepOutcome::Failed,
          {},
          "The game could not be saved: " + folder_.string() + " has no free name for it."};
}

// Files that are damaged or from a newer Gridon are no kept games of ours: neither counted nor
// replaced. The start-up after this run sets the damaged ones aside.
std::vector<KeptGame> KeptGames::GamesOnDisk() const {
  std::vector<std::filesystem::path> files = KeptFilesIn(folder_);
  // The older single file, when start-up could not move it, is read where it is.
  if (std::any_of(games_.begin(), games_.end(),
                  [](const KeptGame& game) { return game.File.filename() == kOlderFileName; })) {
    files.push_back(folder_ / kOlderFileName);
  }
  std::vector<KeptGame> games;
  for (const auto& file : files) {
    if (auto game = ReadSavedGameAsItIs(file)) games.push_back({file, *game, ModifiedAt(file)});
  }
  NewestFirst(games);
  return games;
}

KeptGames::Binding* KeptGames::BindingOf(const DigitGrid& given) {
  for (Binding& binding : bound_) {
    if (binding.File == onBoard_ && binding.Written.Game.Given == given) return &binding;
  }
  // Another puzzle on the board without a word of a new deal: a new game.
  onBoard_.clear();
  return nullptr;
}

// The file is the game on the board's from now on.
void KeptGames::Bind(const std::filesystem::path& file, const SavedGame& saved) {
  std::erase_if(bound_, [&](const Binding& binding) { return binding.File == file; });
  bound_.push_back({file, saved});
  onBoard_ = file;
}

// The file just written is the newest.
void KeptGames::Record(const std::filesystem::path& file, const SavedGame& saved) {
  std::erase_if(games_, [&](const KeptGame& game) { return game.File == file; });
  games_.insert(games_.begin(), KeptGame{file, saved, ModifiedAt(file)});
}

}  // namespace gridon
