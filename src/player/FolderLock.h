// A lock on one file in the data folder, so that two copies of the game take turns at what they
// share there: choosing a kept game's file, merging the statistics.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace gridon {

inline constexpr const char* kFolderLockFileName = "gridon.lock";

// Takes the lock at construction and lets it go at destruction. It waits at most `patience`
// for another copy (a stopped copy must not freeze this one); a lock file that cannot be made
// (a read-only folder) leaves the lock untaken, and the work that follows fails on its own.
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
  // A line naming the lock file, for a fault that says why nothing was done.
  std::string Busy() const;

 private:
  std::filesystem::path file_;
  int fd_ = -1;
  bool timedOut_ = false;
};

}  // namespace gridon
