// The puzzle-set writer: generates puzzles 1 to 10000 and appends each as one line of
// "Puzzles.txt", drawing every cell as its character is written.
#include "generator/PuzzleSetWriter.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "generator/BoardLine.h"
#include "generator/StepSearch.h"
#include "library/FileChannel.h"

namespace gridon {
namespace {

constexpr const char* kOutputName = "Puzzles.txt";

// Names the file, the puzzle that could not be written (0 for none yet) and the system's reason,
// as gridon-generate does ("No space left on device").
std::string CannotWrite(const std::filesystem::path& path, std::int32_t n, int error) {
  std::string message = "Cannot write the puzzle set to \"" + path.string() + "\"";
  if (n > 0) message += " (puzzle " + std::to_string(n) + ")";
  if (error != 0) message += ": " + std::string(std::strerror(error));
  return message + ".";
}

// The first failure's reason: errno right after the call that failed, kept across the later
// calls that may change it.
class FirstError {
 public:
  bool Note(bool ok) {
    if (!ok && error_ == 0) error_ = errno;
    return ok;
  }
  void Note(const std::error_code& error) {
    if (error && error_ == 0) error_ = error.value();
  }
  int Error() const { return error_; }

 private:
  int error_ = 0;
};

}  // namespace

std::optional<std::string> WritePuzzleSet(GameState& state, BoardDrawing& board, GameHost& host,
                                          RandomSource& random,
                                          const std::filesystem::path& programDir,
                                          std::int32_t lastPuzzle) {
  const std::filesystem::path path = programDir / kOutputName;
  FileChannel channel;
  FirstError failure;
  errno = 0;
  if (!failure.Note(channel.Open(path, FileChannel::Mode::Write)) ||
      !failure.Note(channel.Close())) {
    // Nothing can be written, so the run ends here as a finished one would.
    state.QuitFlag = true;
    return CannotWrite(path, 0, failure.Error());
  }

  for (std::int32_t n = 1; n <= lastPuzzle; ++n) {
    if (state.QuitFlag) {
      host.EndProgram();
      return std::nullopt;
    }
    GeneratePuzzle(state, board, host, random, n);
    if (state.QuitFlag) {
      // The generator stopped early: its board is no puzzle and is not written.
      host.EndProgram();
      return std::nullopt;
    }

    // A line that cannot be written whole is cut off again, so the file keeps complete lines.
    std::error_code error;
    const std::uintmax_t completeSize = std::filesystem::file_size(path, error);
    failure.Note(error);
    errno = 0;
    if (error || !failure.Note(channel.Open(path, FileChannel::Mode::Append))) {
      state.QuitFlag = true;
      return CannotWrite(path, n, failure.Error());
    }
    bool written = true;
    for (state.CursorX = 0; state.CursorX <= 8; ++state.CursorX) {
      for (state.CursorY = 0; state.CursorY <= 8; ++state.CursorY) {
        board.DrawCell();
        const char character = BoardCellCharacter(state, state.CursorX, state.CursorY);
        written = failure.Note(channel.Write(std::string_view(&character, 1))) && written;
      }
    }
    written = failure.Note(channel.WriteLineEnd()) && written;
    written = failure.Note(channel.Close()) && written;
    if (!written) {
      std::filesystem::resize_file(path, completeSize, error);
      state.QuitFlag = true;
      return CannotWrite(path, n, failure.Error());
    }
  }

  state.QuitFlag = true;
  return std::nullopt;
}

}  // namespace gridon
