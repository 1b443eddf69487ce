// Tests of the puzzle-set writer: the lines it writes, what it draws, and how a close request,
// a QuitFlag set beforehand and an unwritable folder end it.
#include <gtest/gtest.h>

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
  EXPECT_NE(message->find("Puzzles.txt"), std::string::npos) << *message;
  EXPECT_TRUE(state_.QuitFlag) << "start-up ends the program afterwards";
  EXPECT_TRUE(window_.CallsNamed("SetTitle").empty());
}

TEST_F(PuzzleSetWriterTest, MissingFolderGivesAMessage) {
  const std::optional<std::string> message =
      WritePuzzleSet(state_, window_, window_, random_, folder_.Path() / "no such folder");
  ASSERT_TRUE(message.has_value());
  EXPECT_TRUE(state_.QuitFlag);
}

}  // namespace
}  // namespace gridon
