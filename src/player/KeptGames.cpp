// The kept games' files: their names, moving the older single file in, choosing a file for a new
// game, and clearing away what killed saves left behind.
#include "player/KeptGames.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include "library/FileChannel.h"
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

std::int64_t ModifiedAt(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0) {
    return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
           status.st_mtim.tv_nsec;
  }
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

std::string KeptGameName(const KeptGame& game, std::optional<Level> level) {
  const std::time_t seconds = static_cast<std::time_t>(game.SavedAt / 1'000'000'000);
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
  std::error_code error;
  if (!std::filesystem::is_directory(folder_, error)) return {};
  RemoveStaleTemporaries();
  std::vector<std::string> notes = MoveOlderFile();
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
       entry.increment(error)) {
    if (IsKeptFileName(entry->path().filename().string())) files.push_back(entry->path());
  }
  for (const auto& file : files) {
    SavedGameLoad load = ReadSavedGameFile(file);
    if (!load.Error.empty()) notes.push_back(load.Error);
    if (load.Game) games_.push_back({file, *load.Game, ModifiedAt(file)});
  }
  std::stable_sort(games_.begin(), games_.end(), [](const KeptGame& a, const KeptGame& b) {
    return a.SavedAt != b.SavedAt ? a.SavedAt > b.SavedAt : a.File < b.File;
  });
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
  for (const auto& [file, given] : bound_) {
    if (given == game.Given) return file;
  }
  return std::nullopt;
}

void KeptGames::Resumed(const std::filesystem::path& file) {
  for (const KeptGame& game : games_) {
    if (game.File == file) {
      Bind(file, game.Saved.Game.Given);
      return;
    }
  }
}

void KeptGames::NewDeal(const DigitGrid& given) {
  std::erase_if(bound_, [&](const auto& bound) { return bound.second == given; });
}

KeepResult KeptGames::Keep(const SavedGame& saved) {
  if (const auto file = FileOf(saved.Game)) {
    if (auto error = WriteSavedGameFile(*file, saved)) {
      return {KeepOutcome::Failed, *file, std::move(*error)};
    }
    Record(*file, saved);
    return {KeepOutcome::Kept, *file, {}};
  }
  if (!PlayedPastDeal(saved.Game)) return {};
  if (games_.size() < kMostKeptGames) return PutInNewFile(saved);
  // Replaced in one step: the oldest game goes only once the new one is whole on disk.
  const std::filesystem::path oldest = games_.back().File;
  if (auto error = WriteSavedGameFile(oldest, saved)) {
    return {KeepOutcome::Failed, oldest, std::move(*error)};
  }
  Bind(oldest, saved.Game.Given);
  Record(oldest, saved);
  return {KeepOutcome::Kept, oldest, {}};
}

KeepResult KeptGames::PutInNewFile(const SavedGame& saved) {
  for (int n = 1; n <= kMostFileNumbers; ++n) {
    const std::filesystem::path file = folder_ / FileName(n);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) continue;
    NewSavedGameFile written = WriteNewSavedGameFile(file, saved);
    if (written.NameTaken) continue;
    if (!written.Written) return {KeepOutcome::Failed, file, std::move(written.Error)};
    Bind(file, saved.Game.Given);
    Record(file, saved);
    return {KeepOutcome::Kept, file, {}};
  }
  return {KeepOutcome::Failed,
          {},
          "The game could not be saved: " + folder_.string() + " has no free name for it."};
}

void KeptGames::Bind(const std::filesystem::path& file, const DigitGrid& given) {
  std::erase_if(bound_,
                [&](const auto& bound) { return bound.first == file || bound.second == given; });
  bound_.emplace_back(file, given);
}

// The file just written is the newest.
void KeptGames::Record(const std::filesystem::path& file, const SavedGame& saved) {
  std::erase_if(games_, [&](const KeptGame& game) { return game.File == file; });
  games_.insert(games_.begin(), KeptGame{file, saved, ModifiedAt(file)});
}

}  // namespace gridon
