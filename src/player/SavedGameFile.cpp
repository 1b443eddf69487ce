// The saved game's file: written whole through WholeFile, read untrusted, set aside when damaged.
#include "player/SavedGameFile.h"

#include <cerrno>
#include <cstring>

#include "player/WholeFile.h"

namespace gridon {
namespace {

// The one message for both writers, naming the file and the reason WriteWholeFile gave.
std::string WriteFault(const std::filesystem::path& file, const std::string& reason) {
  return "The game could not be saved to " + file.string() + ": " + reason + ".";
}

bool IsTemporaryLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::optional<std::string> WriteSavedGameFile(const std::filesystem::path& file,
                                              const SavedGame& saved) {
  // A Fault of 0 means the write succeeded; any other value is reported with its reason.
  const WholeFileWrite result = WriteWholeFile(file, FormatSavedGame(saved), Placing::Replace);
  if (result.Fault == 0) return std::nullopt;
  return WriteFault(file, result.Reason);
}

NewSavedGameFile WriteNewSavedGameFile(const std::filesystem::path& file, const SavedGame& saved) {
  const WholeFileWrite result = WriteWholeFile(file, FormatSavedGame(saved), Placing::New);
  NewSavedGameFile outcome;
  outcome.Written = result.Fault == 0;
  // EEXIST means the name is already taken. That case gets no Error text, and the caller decides
  // what to do next.
  outcome.NameTaken = result.Fault == EEXIST;
  if (!outcome.Written && !outcome.NameTaken) outcome.Error = WriteFault(file, result.Reason);
  return outcome;
}

bool IsSaveTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& file) {
  const std::string name = candidate.filename().string();
  const std::string prefix = file.filename().string() + ".";
  constexpr std::size_t kLetters = 6;
  // For file "save.txt", "save.txt.a1B2c3" matches: a 9-character prefix plus 6 letters or digits,
  // 15 in all. Only the file names are compared, so any folder matches.
  if (name.size() != prefix.size() + kLetters || !name.starts_with(prefix)) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    if (!IsTemporaryLetter(name[i])) return false;
  }
  return true;
}

std::optional<SavedGame> ReadSavedGameAsItIs(const std::filesystem::path& file) {
  const BoundedRead read = ReadBoundedFile(file, kMostSavedGameBytes, "a saved game");
  // A missing, unreadable or oversized file gives nothing here and is never renamed, unlike in
  // ReadSavedGameFile.
  if (read.Missing || !read.Fault.empty()) return std::nullopt;
  return ParseSavedGame(read.Text).Game;
}

SavedGameLoad ReadSavedGameFile(const std::filesystem::path& file) {
  BoundedRead read = ReadBoundedFile(file, kMostSavedGameBytes, "a saved game");
  // No file is no game and no error.
  if (read.Missing) return {};
  std::string fault = std::move(read.Fault);
  SavedGameLoad load;
  if (fault.empty()) {
    SavedGameRead parsed = ParseSavedGame(read.Text);
    if (parsed.Game) {
      load.Game = std::move(parsed.Game);
      return load;
    }
    // A newer file is reported but neither renamed nor parsed again.
    if (parsed.Newer) {
      load.Newer = true;
      load.Error = "The saved game " + file.string() + " is left as it is: " + parsed.Error + ".";
      return load;
    }
    // Read faults and parse faults both end here, so both kinds of damaged file are set aside the
    // same way.
    fault = std::move(parsed.Error);
  }
  std::filesystem::path refused = file;
  refused += kRefusedSavedGameSuffix;
  load.Error = "The saved game " + file.string() + " was refused: " + fault;
  int error = 0;
  // The file may be placed under another name than `refused` when that one is taken; an empty path
  // means the move failed and `error` holds the errno.
  const std::filesystem::path aside = MoveAsideWithoutReplacing(file, refused, error);
  if (!aside.empty()) {
    // Names the file where it actually went, which may differ from `refused`.
    load.Error += "; it is kept as " + aside.filename().string() + ".";
  } else {
    load.Error += "; it could not be renamed to " + refused.filename().string() + " (" +
                  std::strerror(error) + ").";
  }
  return load;
}

}  // namespace gridon
