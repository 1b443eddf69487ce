// The one file channel all puzzle-file work goes through: single bytes, lines ending CR LF.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridon {

// Holds at most one open file and closes it before every open. Every operation reports failure
// through its result, so a missing, unreadable or unwritable file never ends the program here.
class FileChannel {
 public:
  // CreateNew creates a file that must not exist yet, so two writers never share one file, and
  // holds an exclusive lock on it until it is closed: RemoveUnlocked leaves it alone meanwhile.
  enum class Mode { Read, Write, Append, CreateNew };

  FileChannel() = default;
  FileChannel(const FileChannel&) = delete;
  FileChannel& operator=(const FileChannel&) = delete;
  ~FileChannel();

  static bool Exists(const std::filesystem::path& path);
  // Renames `from` to `to`, replacing `to` in one step where the system allows it.
  static bool Replace(const std::filesystem::path& from, const std::filesystem::path& to);
  static bool Remove(const std::filesystem::path& path);
  // Removes the regular file at `path` unless a writer holds it locked (CreateNew) at that moment;
  // true when it was removed. Never waits for a lock, and never opens anything but a regular file.
  static bool RemoveUnlocked(const std::filesystem::path& path);

  // Closes whatever is open, then opens the file: Write creates it or cuts it to length 0.
  bool Open(const std::filesystem::path& path, Mode mode);
  bool IsOpen() const { return file_ != nullptr; }

  // The length in bytes of the file just opened for reading, without reading it; the read
  // position is back at the start afterwards. Empty when the length cannot be told (a pipe).
  std::optional<std::uint64_t> Size();

  // Reads the next line into `line` without its line end (CR LF; a lone LF also ends a line).
  // At most `maxLength` bytes are kept; `tooLong` tells whether the line had more, which are
  // skipped without being held in memory. False at the end of the file or on a read error.
  bool ReadLine(std::string& line, std::size_t maxLength, bool& tooLong);
  // Whether the line last read held a CR that no LF follows, kept or skipped: in a file whose
  // lines end with CR alone, all of them read as one line.
  bool LineHadLoneCr() const { return loneCr_; }
  bool AtEnd();

  bool Write(std::string_view bytes);
  bool WriteLineEnd();
  // Hands everything written so far to the system, so that a Close afterwards has nothing left
  // that could fail; false when it could not be written.
  bool Flush();

  // Whether a read or a write on the open file has failed.
  bool Failed() const { return failed_; }

  // False when the file could not be written out completely.
  bool Close();

 private:
  // Makes unread bytes available in the read buffer; false at the end of the file or on error.
  bool FillReadBuffer();

  std::FILE* file_ = nullptr;
  bool failed_ = false;
  bool loneCr_ = false;
  // Reading goes through a buffer of our own, so a line is found with one scan for its LF.
  std::vector<char> readBuffer_;
  std::size_t readPosition_ = 0;
  std::size_t readEnd_ = 0;
};

}  // namespace gridon
