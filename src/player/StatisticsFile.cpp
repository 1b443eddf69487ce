// Reading, repairing and merging the statistics file.
#include "player/StatisticsFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "player/FolderLock.h"
#include "player/WholeFile.h"

namespace gridon {
namespace {

// Builds the one line the caller shows when a save fails, e.g. "The statistics could not be saved
// to /d/statistics.txt: <why>."
std::string SaveFault(const std::filesystem::path& file, const std::string& why) {
  return "The statistics could not be saved to " + file.string() + ": " + why + ".";
}

// Appends to the whole name, so "statistics.txt" gives "statistics.txt.bad"; the aside functions
// add ".2" and on when that name is taken.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  std::filesystem::path aside = file;
  aside += ".bad";
  return aside;
}

// The statistics found in the file, and whether it may be written over.
struct Found {
  Statistics Read;
  // False whenever the file must be left as it is: unreadable, written by a newer version, or not
  // set aside.
  bool Writable = false;
  // The good records are all that is left to write back: damaged ones were set aside.
  bool Repaired = false;
  std::string Message;
};

std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Under the folder's lock: the file as it is on disk, with what does not belong in it set aside.
Found FindStatistics(const std::filesystem::path& file) {
  Found found;
  // Read again under the lock, since another copy of the game may have changed the file after the
  // unlocked read in ReadStatisticsFile.
  BoundedRead read = ReadBoundedFile(file, kMostStatisticsBytes, "statistics");
  if (read.Missing) {
    found.Writable = true;
    return found;
  }
  if (read.Forbidden) {
    found.Message = "The statistics in " + file.string() + " could not be read (" + read.Fault +
                    "); they are left as they are and not written over.";
    return found;
  }
  StatisticsRead parsed;
  // A file that could not be read whole is not parsed; its read fault becomes the reason given for
  // setting it aside.
  if (read.Fault.empty()) parsed = ParseStatistics(read.Text);
  const std::string why = read.Fault.empty() ? parsed.Fault : read.Fault;
  // Checked before any setting aside, so a file a newer version wrote is never moved or written
  // over.
  if (parsed.Newer) {
    found.Message = "The statistics in " + file.string() + " are left as they are: " + why + ".";
    return found;
  }
  int error = 0;
  if (!parsed.Read) {
    // The whole file is moved rather than copied, which frees the name, so a fresh file may be
    // written there.
    const std::filesystem::path aside = MoveAsideWithoutReplacing(file, AsideName(file), error);
    if (aside.empty()) {
      found.Message = "The statistics in " + file.string() + " could not be set aside (" +
                      std::strerror(error) + "): " + why +
                      "; they are left as they are and not written over.";
      return found;
    }
    found.Writable = true;
    found.Message = "The statistics in " + file.string() + " were set aside as " + aside.string() +
                    " and start again: " + why + ".";
    return found;
  }
  found.Read = std::move(*parsed.Read);
  if (parsed.Damaged.empty()) {
    found.Writable = true;
    return found;
  }
  // Each damaged record's text on a line of its own; the file still holds them until the caller
  // writes back the good records alone.
  std::string lines;
  for (const DamagedRecord& record : parsed.Damaged) lines += record.Text + '\n';
  const std::filesystem::path aside = WriteAsideWithoutReplacing(AsideName(file), lines, error);
  const DamagedRecord& first = parsed.Damaged.front();
  const bool one = parsed.Damaged.size() == 1;
  const std::string which = (one ? std::string("A damaged record")
                                 : std::to_string(parsed.Damaged.size()) + " damaged records") +
                            " of " + file.string() + " (line " + std::to_string(first.Line) + ": " +
                            first.Fault + ")";
  // Writable stays false here, so rewriting cannot lose damaged records that were never saved
  // elsewhere.
  if (aside.empty()) {
    found.Message = which + " could not be set aside (" + std::strerror(error) +
                    "); the file is left as it is and not written over.";
    return found;
  }
  found.Writable = true;
  found.Repaired = true;
  found.Message = which + (one ? " was" : " were") + " set aside in " + aside.string() +
                  "; the other " + Plural(found.Read.Games().size(), "game is", "games are") +
                  " kept.";
  return found;
}

}  // namespace

std::optional<std::string> WriteStatisticsFile(const std::filesystem::path& file,
                                               const Statistics& statistics) {
  const WholeFileWrite written =
      WriteWholeFile(file, FormatStatistics(statistics), Placing::Replace);
  if (written.Fault == 0) return std::nullopt;
  return SaveFault(file, written.Reason);
}

StatisticsLoad ReadStatisticsFile(const std::filesystem::path& file) {
  // Most starts find a sound file, or none: no lock, and nothing made, for those.
  BoundedRead first = ReadBoundedFile(file, kMostStatisticsBytes, "statistics");
  if (first.Missing) return {};
  // The fast path takes no lock; anything but a sound file, or no file, is read again under the
  // lock below.
  if (first.Fault.empty()) {
    StatisticsRead parsed = ParseStatistics(first.Text);
    if (parsed.Read && parsed.Damaged.empty()) return {std::move(*parsed.Read), {}};
  }
  const FolderLock lock(file.parent_path());
  if (lock.TimedOut()) {
    return {{}, "The statistics in " + file.string() + " could not be read: " + lock.Busy() + "."};
  }
  Found found = FindStatistics(file);
  // Only a repair needs writing back; a file moved aside whole leaves nothing to rewrite. A failed
  // write is added to the message.
  if (found.Repaired) {
    if (auto error = WriteStatisticsFile(file, found.Read)) found.Message += " " + *error;
  }
  return {std::move(found.Read), std::move(found.Message)};
}

StatisticsSave AddToStatisticsFile(const std::filesystem::path& file, const SolvedGame& game) {
  // The lock is held across the read, the add and the write, so another copy's game added
  // meanwhile is not overwritten.
  const FolderLock lock(file.parent_path());
  if (lock.TimedOut()) return {std::nullopt, SaveFault(file, lock.Busy()), {}};
  Found found = FindStatistics(file);
  if (!found.Writable) {
    return {std::nullopt, found.Message + " The solved game is not saved there.", {}};
  }
  found.Read.Add(game);
  // The aside step already happened, so its note is returned even though the game was not saved.
  if (auto error = WriteStatisticsFile(file, found.Read)) {
    return {std::nullopt, std::move(*error), std::move(found.Message)};
  }
  return {std::move(found.Read), {}, std::move(found.Message)};
}

}  // namespace gridon
