// The one file channel all puzzle-file work goes through: single bytes, lines ending CR LF.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace gridon {

// Holds at most one open file and closes it before every open. Every operation reports failure
// through its result, so a missing, unreadable or unwritable file never ends the program here.
class FileChannel {
 public:
  enum class Mode { Read, Write, Append };

  FileChannel() = default;
  FileChannel(const FileChannel&) = delete;
  FileChannel& operator=(const FileChannel&) = delete;
  ~FileChannel();

  static bool Exists(const std::filesystem::path& path);

  // Closes whatever is open, then opens the file: Write creates it or cuts it to length 0.
  bool Open(const std::filesystem::path& path, Mode mode);
  bool IsOpen() const { return file_ != nullptr; }

  // Reads the next line into `line` without its line end (CR LF; a lone LF also ends a line).
  // At most `maxLength` bytes are kept; `tooLong` tells whether the line had more, which are
  // skipped without being held in memory. False at the end of the file or on a read error.
  bool ReadLine(std::string& line, std::size_t maxLength, bool& tooLong);
  bool AtEnd();

  bool Write(std::string_view bytes);
  bool WriteLineEnd();

  // False when the file could not be written out completely.
  bool Close();

 private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace gridon
