// Tests of the puzzle-set writer: the lines it writes, what it draws, and how a close request,
// a QuitFlag set beforehand and an unwritable folder end it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GeneratorTestSupport.h"
#include "SudokuChecks.h"
#include "core/GameState.h"
#include "core/RandomSource.h"
#include "generator/BoardLine.h"
#include "generator/PuzzleSetWriter.h"
#include "generator/StepSearch.h"
#include "support/RecordingWindow.h"
#include "support/TempFolder.h"

namespace gridon {
namespace {

using testing::RecordingWindow;
using Call = RecordingWindow::Call;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> SplitCrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));  // an unterminated tail: the tests expect none
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The board a puzzle line stands for: the solution grid and the givens.
struct DecodedLine {
  DigitGrid Solution{};
  DigitGrid Given{};
};

DecodedLine Decode(const std::string& line) {
  DecodedLine decoded;
  for (int k = 0; k < 81; ++k) {
    const char c = line[static_cast<std::size_t>(k)];
    const bool given = c >= 'A' && c <= 'I';
    const int digit = given ? c - 'A' + 1 : c - '0';
    decoded.Solution[k / 9][k % 9] = digit;
    decoded.Given[k / 9][k % 9] = given ? digit : 0;
  }
  return decoded;
}

std::string ExpectedLine(int n) {
  GameState state;
  RecordingWindow window(state);
  RandomSource random;
  GeneratePuzzle(state, window, window, random, n);
  return BoardLine(state);
}

class PuzzleSetWriterTest : public ::testing::Test {
 protected:
  testing::TempFolder folder_;
  GameState state_;
  RecordingWindow window_{state_};
  RandomSource random_;

  std::filesystem::path Output() const { return folder_.Path() / "Puzzles.txt"; }
};

// Puzzle 5 yields, so a close request can reach the writer while it generates puzzle 5.
constexpr int kClosedDuring = 5;

TEST_F(PuzzleSetWriterTest, CloseDuringPuzzleNKeepsTheCompleteLinesBeforeIt) {
  window_.OnLetEventsRun = testing::CloseInPuzzle{&window_, &state_, kClosedDuring};

  EXPECT_EQ(WritePuzzleSet(state_, window_, window_, random_, folder_.Path()), std::nullopt);

  EXPECT_TRUE(window_.Ended);
  EXPECT_EQ(window_.Calls.back().Name, "EndProgram");
  const std::string bytes = ReadBytes(Output());
  const std::vector<std::string> lines = SplitCrLfLines(bytes);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kClosedDuring - 1));
  EXPECT_EQ(bytes.size(), lines.size() * 83) << "every line is 81 characters and CR LF";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE("line " + std::to_string(i + 1));
    ASSERT_EQ(line.size(), 81u);
    EXPECT_EQ(line, ExpectedLine(static_cast<int>(i) + 1));
    EXPECT_TRUE(line.front() >= '1' && line.front() <= '9');
    EXPECT_TRUE(line.back() >= '1' && line.back() <= '9');
    const DecodedLine decoded = Decode(line);
    EXPECT_TRUE(testing::IsFullValidGrid(decoded.Solution));
    EXPECT_EQ(testing::CountSolutions(decoded.Given), 1);
  }
}

TEST_F(PuzzleSetWriterTest, DrawsEachCellColumnByColumnAsItWritesTheLine) {
  // Stop in puzzle 2, so puzzle 1 is written whole; its line's drawings come right before the
  // title of puzzle 2.
  window_.OnLetEventsRun = testing::CloseInPuzzle{&window_, &state_, 2};
  WritePuzzleSet(state_, window_, window_, random_, folder_.Path());

  const auto& calls = window_.Calls;
  std::size_t secondTitle = 0;
  int titles = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].Name == "SetTitle" && ++titles == 2) secondTitle = i;
  }
  ASSERT_GE(secondTitle, 81u);
  std::vector<Call> written(calls.begin() + static_cast<std::ptrdiff_t>(secondTitle) - 81,
                            calls.begin() + static_cast<std::ptrdiff_t>(secondTitle));
  std::vector<Call> expected;
  for (int x = 0; x <= 8; ++x) {
    for (int y = 0; y <= 8; ++y) expected.push_back({"DrawCell", x, y});
  }
  EXPECT_EQ(written, expected);
  EXPECT_EQ(SplitCrLfLines(ReadBytes(Output())).size(), 1u);
}

TEST_F(PuzzleSetWriterTest, ACompleteRunWritesEveryLineAndLeavesQuitFlagSet) {
  EXPECT_EQ(WritePuzzleSet(state_, window_, window_, random_, folder_.Path(), 3), std::nullopt);

  EXPECT_TRUE(state_.QuitFlag) << "as after finished start-up, so the index build ends the program";
  EXPECT_FALSE(window_.Ended);
  EXPECT_EQ(state_.CursorX, 9);
  EXPECT_EQ(state_.CursorY, 9);
  const std::vector<std::string> lines = SplitCrLfLines(ReadBytes(Output()));
  ASSERT_EQ(lines.size(), 3u);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(lines[static_cast<std::size_t>(n - 1)], ExpectedLine(n));
}

TEST_F(PuzzleSetWriterTest, ShowsTheBoardAtEvery100000thStepWhileItGenerates) {
  ASSERT_EQ(testing::kOneRedraw, 3);
  WritePuzzleSet(state_, window_, window_, random_, folder_.Path(), testing::kOneRedraw);

  // From the title of the last puzzle on: the empty board, the first given, one whole board
  // with the search's digits and the yield after it with the cursor past the last cell, then the
  // puzzle's line drawn cell by cell.
  const auto& calls = window_.Calls;
  std::size_t lastTitle = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].Name == "SetTitle") lastTitle = i;
  }
  ASSERT_GT(calls.size(), lastTitle + 83);
  std::vector<Call> expected = {{"SetTitle", calls[lastTitle].CursorX, calls[lastTitle].CursorY}};
  const auto wholeBoard = [&expected] {
    for (int x = 0; x <= 8; ++x) {
      for (int y = 0; y <= 8; ++y) expected.push_back({"DrawCell", x, y});
    }
  };
  wholeBoard();
  expected.push_back(calls[lastTitle + 82]);  // the first given, wherever it fell
  wholeBoard();
  expected.push_back({"LetEventsRun", 9, 9});
  wholeBoard();
  EXPECT_EQ(std::vector<Call>(calls.begin() + static_cast<std::ptrdiff_t>(lastTitle), calls.end()),
            expected);
}

// A drawing that fails at a chosen call, to see how far the line was written by then.
struct DrawingFailed {};

class FailingWindow : public RecordingWindow {
 public:
  FailingWindow(GameState& state, int failingDrawCell)
      : RecordingWindow(state), remaining_(failingDrawCell) {}
  void DrawCell() override {
    if (--remaining_ == 0) throw DrawingFailed{};
    RecordingWindow::DrawCell();
  }

 private:
  int remaining_;
};

TEST_F(PuzzleSetWriterTest, DrawsEachCellBeforeItsCharacterIsWritten) {
  // The cells the generator draws for puzzle 1; the line's own drawings follow them.
  GameState alone;
  RecordingWindow generatorOnly(alone);
  RandomSource random;
  GeneratePuzzle(alone, generatorOnly, generatorOnly, random, 1);
  const auto generatorCells = static_cast<int>(generatorOnly.CallsNamed("DrawCell").size());

  constexpr int kCellsDrawn = 40;  // the drawing of cell 41 of the line fails
  FailingWindow failing(state_, generatorCells + kCellsDrawn + 1);
  EXPECT_THROW(WritePuzzleSet(state_, failing, failing, random_, folder_.Path()), DrawingFailed);

  EXPECT_EQ(ReadBytes(Output()), ExpectedLine(1).substr(0, kCellsDrawn))
      << "a character is written only after its cell is drawn";
}

TEST_F(PuzzleSetWriterTest, QuitFlagAlreadySetLeavesAnEmptyFileAndEndsTheProgram) {
  {
    std::ofstream old(Output(), std::ios::binary);
    old << "an older set\r\n";
  }
  state_.QuitFlag = true;

  EXPECT_EQ(WritePuzzleSet(state_, window_, window_, random_, folder_.Path()), std::nullopt);

  EXPECT_TRUE(std::filesystem::exists(Output()));
  EXPECT_EQ(std::filesystem::file_size(Output()), 0u);
  EXPECT_TRUE(window_.Ended);
  EXPECT_TRUE(window_.CallsNamed("SetTitle").empty()) << "no puzzle is generated";
}

TEST_F(PuzzleSetWriterTest, UnwritableFileGivesAMessageInsteadOfEndingSilently) {
  // A folder where the file should be: it can be neither created nor opened.
  std::filesystem::create_directory(Output());

  const std::optional<std::string> message =
      WritePuzzleSet(state_, window_, window_, random_, folder_.Path());

  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("Puzzles.txt\": " + std::string(std::strerror(EISDIR))),
            std::string::npos)
      << *message;
  EXPECT_TRUE(state_.QuitFlag) << "start-up ends the program afterwards";
  EXPECT_TRUE(window_.CallsNamed("SetTitle").empty());
}

// A file that stops growing part-way through a line, as on a full disk (here a file size limit
// does it): the message names the puzzle and the system's reason, and the file keeps its
// complete lines.
TEST_F(PuzzleSetWriterTest, AFailedWriteNamesThePuzzleAndTheReasonAndKeepsCompleteLines) {
  rlimit unlimited{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  rlimit limited = unlimited;
  limited.rlim_cur = 2 * 83 + 40;
  // Past the limit a write fails with EFBIG instead of the signal ending the process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const std::optional<std::string> message =
      WritePuzzleSet(state_, window_, window_, random_, folder_.Path(), 3);
  ::setrlimit(RLIMIT_FSIZE, &unlimited);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("Puzzles.txt\" (puzzle 3): " + std::string(std::strerror(EFBIG)) + "."),
            std::string::npos)
      << *message;
  EXPECT_EQ(ReadBytes(Output()), ExpectedLine(1) + "\r\n" + ExpectedLine(2) + "\r\n");
  EXPECT_TRUE(state_.QuitFlag);
}

TEST_F(PuzzleSetWriterTest, MissingFolderGivesAMessage) {
  const std::optional<std::string> message =
      WritePuzzleSet(state_, window_, window_, random_, folder_.Path() / "no such folder");
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find(std::strerror(ENOENT)), std::string::npos) << *message;
  EXPECT_TRUE(state_.QuitFlag);
}

}  // namespace
}  // namespace gridon
