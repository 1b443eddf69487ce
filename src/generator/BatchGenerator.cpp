// The batch generator's run: ordered parallel generation into one file.
#include "generator/BatchGenerator.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "library/FileChannel.h"
#include "library/PuzzleLine.h"

namespace gridon {
namespace {

// A puzzle line and its CR LF: the unit by which a damaged file is cut back to whole lines.
constexpr std::uintmax_t kBytesPerLine = kPuzzleLineLength + 2;

std::string CannotWrite(const std::filesystem::path& output, int error) {
  std::string message = "cannot write \"" + output.string() + "\"";
  if (error != 0) message += ": " + std::string(std::strerror(error));
  return message;
}

}  // namespace

BatchResult WritePuzzleRange(PuzzleRange range, int jobs, const std::filesystem::path& output,
                             const std::atomic<bool>& stop,
                             const std::function<void(std::int64_t)>& progress) {
  BatchResult result;
  FileChannel channel;
  // Cleared so that a failure which sets no errno reports no reason instead of a stale one;
  // CannotWrite leaves the reason out for 0.
  errno = 0;
  if (!channel.Open(output, FileChannel::Mode::Write)) {
    result.Error = CannotWrite(output, errno);
    return result;
  }
  bool failed = false;
  int failure = 0;
  std::int64_t delivered = 0;
  result.LinesWritten =
      GenerateInOrder(range, jobs, stop, [&](std::int32_t, const std::string& line) {
        errno = 0;
        if (!channel.Write(line) || !channel.WriteLineEnd()) {
          failed = true;
          failure = errno;
          // Returning false stops the generation at the first failed write, with that write's
          // errno kept in failure.
          return false;
        }
        ++delivered;
        if (progress) progress(delivered);
        return true;
      });
  errno = 0;
  // A close failure is recorded only when no write failed, so the reason reported is always the
  // first one.
  if (!channel.Close() && !failed) {
    failed = true;
    failure = errno;
  }
  if (failed) {
    // Some of the buffered bytes may not have reached the file: cut it back to whole lines.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(output, error);
    // A file holding two lines and part of a third is cut to exactly two lines; a size that cannot
    // be read gives 0 and empties the file.
    const std::uintmax_t wholeLines = error ? 0 : size / kBytesPerLine;
    std::filesystem::resize_file(output, wholeLines * kBytesPerLine, error);
    result.LinesWritten = static_cast<std::int64_t>(wholeLines);
    result.Error = CannotWrite(output, failure);
  }
  // Counted in 64 bits, so From = 1 with To = 2147483647 expects 2147483647 lines without
  // overflow; a failed run never counts as stopped.
  result.Stopped = !failed && stop.load() &&
                   result.LinesWritten < static_cast<std::int64_t>(range.To) - range.From + 1;
  return result;
}

}  // namespace gridon
