// A lock on the data folder itself, so that two copies of the game take turns at what they share
// there: choosing a kept game's file, merging the statistics.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace gridon {

// Takes the lock at construction and lets it go at destruction. The lock is flock(2) on the
// folder itself: no file of its own to leave behind, and a read-only folder can be locked too.
// It waits at most `patience` for another copy (a stopped copy must not freeze this one); a
// folder that cannot be opened (closed to the player) leaves the lock untaken, and the work that
// follows fails on its own.
class FolderLock {
 public:
  static constexpr std::chrono::milliseconds kPatience{2000};

  explicit FolderLock(const std::filesystem::path& folder,
                      std::chrono::milliseconds patience = kPatience);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Another copy held the lock for longer than the patience: whatever was to be done under it
  // must not be done.
  bool TimedOut() const { return timedOut_; }
  // Why nothing was done, naming the folder, for a fault.
  std::string Busy() const;

 private:
  std::filesystem::path folder_;
  int fd_ = -1;
  bool timedOut_ = false;
};

}  // namespace gridon
