// The puzzle-set writer: generates puzzles 1 to 10000 and appends each as one line of
// "Puzzles.txt", drawing every cell as its character is written.
#include "generator/PuzzleSetWriter.h"

#include <system_error>

#include "generator/BoardLine.h"
#include "generator/StepSearch.h"
#include "library/FileChannel.h"

namespace gridon {
namespace {

constexpr const char* kOutputName = "Puzzles.txt";

std::string CannotWrite(const std::filesystem::path& path, std::int32_t n) {
  std::string message = "Cannot write the puzzle set to \"" + path.string() + "\"";
  if (n > 0) message += " (puzzle " + std::to_string(n) + ")";
  return message + ".";
}

}  // namespace

std::optional<std::string> WritePuzzleSet(GameState& state, BoardDrawing& board, GameHost& host,
                                          RandomSource& random,
                                          const std::filesystem::path& programDir,
                                          std::int32_t lastPuzzle) {
  const std::filesystem::path path = programDir / kOutputName;
  FileChannel channel;
  if (!channel.Open(path, FileChannel::Mode::Write) || !channel.Close()) {
    // Nothing can be written, so the run ends here as a finished one would.
    state.QuitFlag = true;
    return CannotWrite(path, 0);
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
    if (error || !channel.Open(path, FileChannel::Mode::Append)) {
      state.QuitFlag = true;
      return CannotWrite(path, n);
    }
    bool written = true;
    for (state.CursorX = 0; state.CursorX <= 8; ++state.CursorX) {
      for (state.CursorY = 0; state.CursorY <= 8; ++state.CursorY) {
        board.DrawCell();
        const char character = BoardCellCharacter(state, state.CursorX, state.CursorY);
        written = channel.Write(std::string_view(&character, 1)) && written;
      }
    }
    written = channel.WriteLineEnd() && written;
    written = channel.Close() && written;
    if (!written) {
      std::filesystem::resize_file(path, completeSize, error);
      state.QuitFlag = true;
      return CannotWrite(path, n);
    }
  }

  state.QuitFlag = true;
  return std::nullopt;
}

}  // namespace gridon
