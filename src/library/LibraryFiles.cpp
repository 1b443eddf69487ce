// Reading, checking and rebuilding the library files.
#include "library/LibraryFiles.h"

#include <array>
#include <string_view>
#include <system_error>

#include "core/GameConstants.h"
#include "core/GameState.h"
#include "library/PuzzleLine.h"
#include "library/PuzzleLineCheck.h"
#include "library/RebuildTemporaries.h"
#include "library/Scrambling.h"
#include "library/SolutionCount.h"

namespace gridon {
namespace {

constexpr const char* kNotUnique =
    "its givens allow more than one solution, so a player who finds another one would be told "
    "it is wrong";

// A file whose lines end with CR alone reads as one long line; a lone CR is named as what it
// most likely is, rather than as a file of one line.
constexpr const char* kCrAlone = "a line ends with CR alone; a library's lines end with CR LF";

std::string Name(const std::filesystem::path& file) { return file.filename().string(); }

std::string Folder(const std::filesystem::path& file) {
  const auto folder = file.parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

std::string LineFault(const std::filesystem::path& file, int lineNumber, const std::string& what) {
  return Name(file) + ", line " + std::to_string(lineNumber) + ": " + what + ".";
}

std::string TooFewLines(const std::filesystem::path& file, int lines) {
  if (lines == 0) return Name(file) + " is empty; a library has 10000 puzzle lines.";
  return Name(file) + " has only " + std::to_string(lines) + (lines == 1 ? " line" : " lines") +
         "; a library has 10000.";
}

// Which numbers of givens the lines checked so far have, noted while each line is checked.
using GivensSeen = std::array<bool, kMostLibraryGivens + 1>;

// Checks one line and notes its number of givens when it is sound.
std::optional<std::string> CheckLine(std::string_view line, GivensSeen& seen) {
  int givens = 0;
  if (auto fault = FindLineFault(line, givens)) return fault;
  seen[static_cast<std::size_t>(givens)] = true;
  return std::nullopt;
}

// Every number of givens the Difficulty menu offers must have a puzzle to deal.
std::string MissingDifficulty(const std::filesystem::path& file, int givens) {
  return Name(file) + " has no puzzle with " + std::to_string(givens) +
         " givens; the Difficulty menu needs one for every number from " +
         std::to_string(kFewestDifficultyGivens) + " to " + std::to_string(kMostDifficultyGivens) +
         ".";
}

std::optional<std::string> FindMissingDifficulty(const std::filesystem::path& file,
                                                 const GivensSeen& seen) {
  for (int givens = kFewestDifficultyGivens; givens <= kMostDifficultyGivens; ++givens) {
    if (!seen[static_cast<std::size_t>(givens)]) return MissingDifficulty(file, givens);
  }
  return std::nullopt;
}

// What stands where a file was expected, for a message.
std::string KindOf(const std::filesystem::file_status& status) {
  switch (status.type()) {
    case std::filesystem::file_type::directory:
      return "a folder";
    case std::filesystem::file_type::fifo:
      return "a FIFO";
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
      return "a device";
    case std::filesystem::file_type::socket:
      return "a socket";
    default:
      return "something else";
  }
}

// Opens `file` and tells its length, so a file far too long is refused before any reading.
std::optional<std::string> OpenForReading(FileChannel& channel, const std::filesystem::path& file,
                                          std::uint64_t& size) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) {
    return Name(file) + " was not found in " + Folder(file) + ".";
  }
  // A FIFO would wait for a writer, a device would give endless bytes: neither is opened.
  if (!std::filesystem::is_regular_file(status)) {
    return Name(file) + " in " + Folder(file) + " is not a regular file but " + KindOf(status) +
           ".";
  }
  if (!channel.Open(file, FileChannel::Mode::Read)) {
    return Name(file) + " in " + Folder(file) + " could not be opened for reading.";
  }
  const auto length = channel.Size();
  if (!length) {
    channel.Close();
    return Name(file) + " in " + Folder(file) + " could not be read.";
  }
  size = *length;
  return std::nullopt;
}

std::string SizeFault(const std::filesystem::path& file, std::uint64_t size) {
  return Name(file) + " is damaged: it is " + std::to_string(size) + " bytes long, not " +
         std::to_string(kScrambledLibraryBytes) + ".";
}

std::string ReadFailure(const std::filesystem::path& file) {
  return Name(file) + " in " + Folder(file) + " could not be read to its end.";
}

// Writes the scrambled library as WriteScrambledLibrary does, and keeps the bytes meant for
// the file in `image`.
std::optional<std::string> WriteScrambledImage(FileChannel& channel, RandomSource& random,
                                               const PuzzleTable& puzzles,
                                               const std::filesystem::path& file,
                                               std::string& image) {
  RestartScrambling(random);
  std::filesystem::path temporary;
  bool opened = false;
  for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
    temporary = TemporaryNameFor(file, attempt);
    opened = channel.Open(temporary, FileChannel::Mode::CreateNew);
  }
  if (!opened) {
    return Name(file) + " could not be written: no new file can be made in " + Folder(file) + ".";
  }
  image.clear();
  image.reserve(kScrambledLibraryBytes);
  std::string line;
  bool complete = puzzles.size() > static_cast<std::size_t>(kLibrarySize);
  for (int n = 1; n <= kLibrarySize && complete; ++n) {
    const std::string_view plain = puzzles[static_cast<std::size_t>(n)];
    // Only checked lines come here; a short one would break the file's line structure.
    complete = plain.size() >= static_cast<std::size_t>(kPuzzleLineLength);
    line.assign(plain.substr(0, kPuzzleLineLength));
    ScrambleLine(random, line);
    image += line;
    image += "\r\n";
  }
  // Handed to the system, but not forced to the disk, before the rename: the file is rebuilt
  // from "Puzzles.all", which is still there, at every start, so a power cut cannot lose
  // anything that matters.
  complete = complete && channel.Write(image) && channel.Flush();
  // The temporary file is renamed or removed while the channel still holds its lock, so that
  // the clearing of stale temporary files in another copy of the program never takes it.
  std::optional<std::string> fault;
  if (!complete) {
    fault = Name(file) + " could not be written completely in " + Folder(file) +
            " (is the disk full?); the old file is unchanged.";
  } else if (!FileChannel::Replace(temporary, file)) {
    fault = Name(file) + " in " + Folder(file) + " could not be replaced by its rebuilt form.";
  }
  if (fault) FileChannel::Remove(temporary);
  // Everything was flushed, so closing has nothing left to write.
  if (!channel.Close() && !fault) {
    fault = Name(file) + " in " + Folder(file) + " could not be closed after its rebuild.";
  }
  return fault;
}

// Whether `file` holds exactly `image`, the bytes of a scrambled library: the same length and
// the same lines of 81 bytes. A lone LF is one byte shorter than CR LF, so the line ends then
// match as well.
bool FileHolds(FileChannel& channel, const std::filesystem::path& file, std::string_view image) {
  constexpr auto kLineBytes = static_cast<std::size_t>(kPuzzleLineLength) + 2;
  if (!channel.Open(file, FileChannel::Mode::Read)) return false;
  const auto size = channel.Size();
  bool same = size && *size == image.size();
  std::string line;
  bool tooLong = false;
  std::size_t at = 0;
  while (same && channel.ReadLine(line, kPuzzleLineLength, tooLong)) {
    same =
        !tooLong && at + kLineBytes <= image.size() && image.substr(at, kPuzzleLineLength) == line;
    at += kLineBytes;
  }
  same = same && at == image.size() && !channel.Failed();
  channel.Close();
  return same;
}

}  // namespace

std::optional<std::string> FindPlainLineFault(std::string_view line, int& givens) {
  if (line.size() < static_cast<std::size_t>(kPuzzleLineLength)) {
    return "it has " + std::to_string(line.size()) + " characters; a puzzle line has 81";
  }
  line = line.substr(0, kPuzzleLineLength);
  if (auto fault = FindLineFault(line, givens)) return fault;
  // The game judges a full board against the line's own solution, so no other may exist.
  // The line's grid solves its givens, so one solution alone means it is that one.
  if (CountSolutions(line) != 1) return std::string(kNotUnique);
  return std::nullopt;
}

PlainLibraryScan ScanPlainLibrary(FileChannel& channel, const std::filesystem::path& file,
                                  FaultsWanted wanted) {
  const bool allFaults = wanted == FaultsWanted::All;
  PlainLibraryScan scan;
  std::uint64_t size = 0;
  if (auto fault = OpenForReading(channel, file, size)) {
    scan.Faults.push_back(*fault);
    return scan;
  }
  if (size > kPlainLibraryMaxBytes) {
    channel.Close();
    scan.Faults.push_back(Name(file) + " is " + std::to_string(size) +
                          " bytes long, far more than 10000 puzzle lines take; it is not a " +
                          "puzzle library.");
    return scan;
  }
  scan.Lines.Reserve(kLibrarySize + 1, static_cast<std::size_t>(kLibrarySize) * kPuzzleLineLength);
  scan.Lines.Resize(kLibrarySize + 1);
  std::string line;
  bool tooLong = false;
  int lineNumber = 0;
  // The line count and what the lines hold then follow from the line ends alone.
  bool crAlone = false;
  while (channel.ReadLine(line, kPuzzleLineLength, tooLong)) {
    ++lineNumber;
    if (lineNumber > kLibrarySize) {
      // An editor's blank line at the end is harmless; anything else there is not.
      if (line.empty() && !tooLong) continue;
      scan.Faults.push_back(
          LineFault(file, lineNumber, "a library has 10000 lines, and this one has more"));
      break;
    }
    if (channel.LineHadLoneCr()) {
      scan.Faults.push_back(LineFault(file, lineNumber, kCrAlone));
      crAlone = true;
      if (!allFaults) break;
      continue;
    }
    int givens = 0;
    if (auto fault = FindPlainLineFault(line, givens)) {
      scan.Faults.push_back(LineFault(file, lineNumber, *fault));
      if (!allFaults) break;
      continue;
    }
    ++scan.PuzzlesByGivens[static_cast<std::size_t>(givens)];
    scan.Lines.Set(static_cast<std::size_t>(lineNumber), line);
  }
  const bool failed = channel.Failed();
  channel.Close();
  if ((!scan.Faults.empty() && !allFaults) || crAlone) return scan;
  if (failed) {
    scan.Faults.push_back(ReadFailure(file));
  } else if (lineNumber < kLibrarySize) {
    scan.Faults.push_back(TooFewLines(file, lineNumber));
  }
  for (int givens = kFewestDifficultyGivens; givens <= kMostDifficultyGivens; ++givens) {
    if (scan.PuzzlesByGivens[static_cast<std::size_t>(givens)] == 0) {
      scan.Faults.push_back(MissingDifficulty(file, givens));
    }
  }
  return scan;
}

std::optional<std::string> ReadPlainLibrary(FileChannel& channel, const std::filesystem::path& file,
                                            PuzzleTable& puzzles) {
  PlainLibraryScan scan = ScanPlainLibrary(channel, file, FaultsWanted::First);
  if (!scan.Faults.empty()) return scan.Faults.front();
  puzzles = std::move(scan.Lines);
  return std::nullopt;
}

std::optional<std::string> ReadScrambledLibrary(FileChannel& channel, RandomSource& random,
                                                const std::filesystem::path& file,
                                                PuzzleTable& puzzles) {
  RestartScrambling(random);
  std::uint64_t size = 0;
  if (auto fault = OpenForReading(channel, file, size)) return fault;
  if (size > kScrambledLibraryBytes) {
    channel.Close();
    return SizeFault(file, size);
  }
  PuzzleTable lines;
  lines.Reserve(kLibrarySize + 1, static_cast<std::size_t>(kLibrarySize) * kPuzzleLineLength);
  lines.Resize(kLibrarySize + 1);
  GivensSeen seen{};
  std::string line;
  bool tooLong = false;
  int lineNumber = 0;
  while (channel.ReadLine(line, kPuzzleLineLength, tooLong)) {
    ++lineNumber;
    if (lineNumber > kLibrarySize) {
      channel.Close();
      return LineFault(file, lineNumber, "a library has 10000 lines, and this one has more");
    }
    // Scrambled bytes are never CR, so a lone one is a line end.
    if (channel.LineHadLoneCr()) {
      channel.Close();
      return LineFault(file, lineNumber, kCrAlone);
    }
    if (tooLong || line.size() != static_cast<std::size_t>(kPuzzleLineLength)) {
      channel.Close();
      return LineFault(file, lineNumber,
                       std::string("the file is damaged: the line has ") +
                           (tooLong ? "more than 81" : std::to_string(line.size())) +
                           " bytes, not 81");
    }
    ScrambleLine(random, line);
    if (auto fault = CheckLine(line, seen)) {
      channel.Close();
      return LineFault(file, lineNumber,
                       "the file is damaged or was written by another build (" + *fault + ")");
    }
    lines.Set(static_cast<std::size_t>(lineNumber), line);
  }
  const bool failed = channel.Failed();
  channel.Close();
  if (failed) return ReadFailure(file);
  if (lineNumber < kLibrarySize) return TooFewLines(file, lineNumber);
  // Every line is sound, so only the line ends can be wrong.
  if (size != kScrambledLibraryBytes)
    return SizeFault(file, size) + " Its lines must end with CR LF.";
  if (auto fault = FindMissingDifficulty(file, seen)) return fault;
  puzzles = std::move(lines);
  return std::nullopt;
}

std::optional<std::string> WriteScrambledLibrary(FileChannel& channel, RandomSource& random,
                                                 const PuzzleTable& puzzles,
                                                 const std::filesystem::path& file) {
  std::string image;
  return WriteScrambledImage(channel, random, puzzles, file, image);
}

std::optional<std::string> RebuildScrambledLibrary(FileChannel& channel, RandomSource& random,
                                                   const std::filesystem::path& plainFile,
                                                   const std::filesystem::path& scrambledFile) {
  PuzzleTable puzzles;
  if (auto fault = ReadPlainLibrary(channel, plainFile, puzzles)) return fault;
  return WriteScrambledLibrary(channel, random, puzzles, scrambledFile);
}

std::optional<std::string> RebuildAndReadScrambledLibrary(
    FileChannel& channel, RandomSource& random, const std::filesystem::path& plainFile,
    const std::filesystem::path& scrambledFile, PuzzleTable& puzzles,
    std::optional<std::string>& notUpdated) {
  notUpdated.reset();
  PuzzleTable plain;
  if (auto fault = ReadPlainLibrary(channel, plainFile, plain)) return fault;
  std::string image;
  if (auto fault = WriteScrambledImage(channel, random, plain, scrambledFile, image)) {
    // The lines just read have passed every check: they are played as they are, with the
    // random source where reading the rebuilt file would leave it. The next start tries again.
    RestartScrambling(random);
    SkipScrambledLines(random, kLibrarySize);
    notUpdated = Name(scrambledFile) + " could not be updated from " + Name(plainFile) +
                 "; the game plays the puzzles of " + Name(plainFile) + ". " + *fault;
    puzzles = std::move(plain);
    return std::nullopt;
  }
  // The very bytes just written unscramble to the plain lines, which have passed every check,
  // and reading all of them would leave the random source where the writing left it. Only
  // other bytes need the full read, with its checks and messages.
  if (FileHolds(channel, scrambledFile, image)) {
    puzzles = std::move(plain);
    return std::nullopt;
  }
  return ReadScrambledLibrary(channel, random, scrambledFile, puzzles);
}

}  // namespace gridon
