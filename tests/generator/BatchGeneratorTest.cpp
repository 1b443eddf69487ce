// Tests of batch generation: the same bytes as the puzzle-set writer on any number of threads,
// a stop that keeps only complete lines, and outputs that cannot be written.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GeneratorTestSupport.h"
#include "core/GameState.h"
#include "core/RandomSource.h"
#include "generator/BatchGenerator.h"
#include "generator/OrderedGeneration.h"
#include "generator/PuzzleSetWriter.h"
#include "support/RecordingWindow.h"
#include "support/TempFolder.h"

namespace gridon {
namespace {

// Each output line takes this many bytes; the reference bytes are cut at multiples of it.
constexpr std::size_t kLineBytes = 83;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the puzzle-set writer itself writes for puzzles 1 to 4: a run closed while it generates
// puzzle 5 leaves exactly those lines.
const std::string& WriterBytesFor1To4() {
  // Built once on first use and shared by every test here. The window closes while puzzle 5 is
  // generating, so the file holds the writer's own lines for puzzles 1 to 4.
  static const std::string bytes = [] {
    testing::TempFolder folder;
    GameState state;
    testing::RecordingWindow window(state);
    RandomSource random;
    window.OnLetEventsRun = testing::CloseInPuzzle{&window, &state, 5};
    WritePuzzleSet(state, window, window, random, folder.Path());
    return ReadBytes(folder.Path() / "Puzzles.txt");
  }();
  return bytes;
}

class SameBytesAsTheWriter : public ::testing::TestWithParam<int> {};

TEST_P(SameBytesAsTheWriter, ForPuzzles1To4) {
  // This guards the comparison: the reference must hold four whole lines.
  ASSERT_EQ(WriterBytesFor1To4().size(), 4 * kLineBytes);
  testing::TempFolder folder;
  const std::atomic<bool> stop{false};
  // The same range runs with 1, 2 and 8 jobs; the bytes must match the writer's whatever the
  // number of threads.
  const BatchResult result = WritePuzzleRange({1, 4}, GetParam(), folder.Path() / "out.txt", stop);
  EXPECT_FALSE(result.Error.has_value());
  EXPECT_FALSE(result.Stopped);
  EXPECT_EQ(result.LinesWritten, 4);
  EXPECT_EQ(ReadBytes(folder.Path() / "out.txt"), WriterBytesFor1To4());
}

INSTANTIATE_TEST_SUITE_P(Jobs, SameBytesAsTheWriter, ::testing::Values(1, 2, 8));

TEST(BatchGeneratorTest, ARangeStartingLaterGivesTheSameLinesForTheSameNumbers) {
  testing::TempFolder folder;
  const std::atomic<bool> stop{false};
  const BatchResult result = WritePuzzleRange({3, 4}, 2, folder.Path() / "out.txt", stop);
  EXPECT_EQ(result.LinesWritten, 2);
  EXPECT_EQ(ReadBytes(folder.Path() / "out.txt"), WriterBytesFor1To4().substr(2 * kLineBytes));
}

TEST(BatchGeneratorTest, StopDuringTheRunKeepsOnlyTheCompleteLinesInOrder) {
  testing::TempFolder folder;
  std::atomic<bool> stop{false};
  // Puzzle 4 alone takes over two million steps: the workers must give it up, not finish it.
  const BatchResult result =
      WritePuzzleRange({1, 60}, 2, folder.Path() / "out.txt", stop, [&stop](std::int64_t done) {
        // The callback receives the count of lines written. Raising stop at two must leave puzzles
        // 1 and 2 alone, even though workers are still busy with later numbers.
        if (done == 2) stop = true;
      });
  EXPECT_TRUE(result.Stopped);
  EXPECT_FALSE(result.Error.has_value());
  EXPECT_EQ(result.LinesWritten, 2);
  EXPECT_EQ(ReadBytes(folder.Path() / "out.txt"), WriterBytesFor1To4().substr(0, 2 * kLineBytes));
}

TEST(BatchGeneratorTest, StopBeforeTheStartLeavesAnEmptyFile) {
  testing::TempFolder folder;
  const std::atomic<bool> stop{true};
  const BatchResult result = WritePuzzleRange({1, 10}, 2, folder.Path() / "out.txt", stop);
  EXPECT_TRUE(result.Stopped);
  EXPECT_EQ(result.LinesWritten, 0);
  // The output file is still created, but stays empty.
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "out.txt"), 0u);
}

TEST(BatchGeneratorTest, OutputThatCannotBeOpenedIsAnErrorNamingIt) {
  testing::TempFolder folder;
  const std::atomic<bool> stop{false};
  const BatchResult result =
      WritePuzzleRange({1, 2}, 1, folder.Path() / "missing" / "out.txt", stop);
  ASSERT_TRUE(result.Error.has_value());
  EXPECT_NE(result.Error->find("out.txt"), std::string::npos) << *result.Error;
  EXPECT_EQ(result.LinesWritten, 0);
}

TEST(BatchGeneratorTest, OutputThatFillsUpIsAnError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const std::atomic<bool> stop{false};
  // Writes to /dev/full fail, so the error shows and no line counts as written.
  const BatchResult result = WritePuzzleRange({6, 6}, 1, "/dev/full", stop);
  ASSERT_TRUE(result.Error.has_value());
  EXPECT_EQ(result.LinesWritten, 0);
}

TEST(OrderedGenerationTest, DeliversInOrderAndStopsWhenTheReceiverSaysSo) {
  const std::atomic<bool> stop{false};
  std::vector<std::int32_t> seen;
  const std::int64_t delivered =
      GenerateInOrder({20, 30}, 3, stop, [&seen](std::int32_t n, const std::string& line) {
        EXPECT_EQ(line.size(), 81u);
        seen.push_back(n);
        // The receiver answers false on the fourth line. GenerateInOrder then returns 3, so the
        // line that was refused is not counted as delivered.
        return seen.size() < 4;
      });
  EXPECT_EQ(delivered, 3);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{20, 21, 22, 23}));
}

}  // namespace
}  // namespace gridon
