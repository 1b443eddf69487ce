// Small files of the data folder written whole or not at all, and read with bounded, never
// blocking system calls: what the kept games and the statistics share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace gridon {

// How a complete temporary file is put in place.
enum class Placing {
  // Over whatever the name held.
  Replace,
  // Only where nothing stands yet.
  New,
};

struct WholeFileWrite {
  // 0, or the errno that stopped the write (EEXIST: Placing::New found the name taken).
  int Fault = 0;
  // Why, in words that follow "could not be saved to <file>: "; empty when written.
  std::string Reason;
};

// Writes `bytes` to `file`, creating its folder when needed, through a temporary file of its own
// in the same folder ("<name>.XXXXXX", made by mkstemp, so two copies of the game never share
// one) that is forced to disk and then put in place: whatever happens, `file` holds either what
// it held or all of `bytes`.
WholeFileWrite WriteWholeFile(const std::filesystem::path& file, std::string_view bytes,
                              Placing placing);

struct BoundedRead {
  // No file stands under the name.
  bool Missing = false;
  // The whole file, when it could be read.
  std::string Text;
  // Why it could not be read whole ("it is a FIFO, not a file"); empty when read or missing.
  std::string Fault;
  // The open failed with EACCES: the file is not damaged, only closed to this user.
  bool Forbidden = false;
};

// Reads `file` when it is a regular file of at most `most` bytes; `kind` names what it should
// be in a fault ("a saved game"). Never waits on a FIFO or device and never reads more than
// `most` + 1 bytes.
BoundedRead ReadBoundedFile(const std::filesystem::path& file, std::uintmax_t most,
                            std::string_view kind);

// Moves `file` to the first of `aside`, `aside`.2, `aside`.3, ... that nothing holds yet, so a
// file set aside never replaces one set aside before. Returns the name it took, or empty with
// `error` set.
std::filesystem::path MoveAsideWithoutReplacing(const std::filesystem::path& file,
                                                const std::filesystem::path& aside, int& error);

// Writes `bytes` into the first free name of the same series; empty with `error` set on failure.
std::filesystem::path WriteAsideWithoutReplacing(const std::filesystem::path& aside,
                                                 std::string_view bytes, int& error);

}  // namespace gridon
