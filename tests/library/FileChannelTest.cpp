// Tests of the file channel: line reading (CR LF, lone LF, lone CR, long lines, buffer edges),
// length, exclusive creation and replacing a file.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "library/FileChannel.h"

namespace gridon {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

struct Line {
  std::string Text;
  bool TooLong = false;
  bool LoneCr = false;
  friend bool operator==(const Line&, const Line&) = default;
};

// The rule written out byte by byte: LF ends a line, a CR right before it is not part of the
// line, any other CR is (and is noted as a lone CR); a line keeps at most maxLength bytes.
std::vector<Line> ReferenceLines(const std::string& bytes, std::size_t maxLength) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t stop = bytes.find('\n', start);
    const bool ended = stop != std::string::npos;
    if (!ended) stop = bytes.size();
    std::size_t contentEnd = stop;
    if (ended && contentEnd > start && bytes[contentEnd - 1] == '\r') --contentEnd;
    const std::string text = bytes.substr(start, contentEnd - start);
    lines.push_back(
        {text.substr(0, maxLength), text.size() > maxLength, text.find('\r') != std::string::npos});
    start = stop + 1;
  }
  return lines;
}

std::vector<Line> ChannelLines(const std::filesystem::path& file, std::size_t maxLength) {
  FileChannel channel;
  EXPECT_TRUE(channel.Open(file, FileChannel::Mode::Read));
  std::vector<Line> lines;
  Line line;
  while (channel.ReadLine(line.Text, maxLength, line.TooLong)) {
    line.LoneCr = channel.LineHadLoneCr();
    lines.push_back(line);
  }
  EXPECT_TRUE(channel.AtEnd());
  EXPECT_FALSE(channel.Failed());
  return lines;
}

TEST(FileChannelTest, LinesEndWithCrLfOrLfAndOtherCrsStay) {
  TempFolder folder;
  WriteBytes(folder / "f", "ab\r\ncd\nx\ry\r\n\r\n\rz\r");
  const std::vector<Line> expected = {
      {"ab"}, {"cd"}, {"x\ry", false, true}, {""}, {"\rz\r", false, true}};
  EXPECT_EQ(ChannelLines(folder / "f", 100), expected);
  // A lone CR is noted where it is cut off too.
  const std::vector<Line> cut = {
      {"a", true}, {"c", true}, {"x", true, true}, {""}, {"\r", true, true}};
  EXPECT_EQ(ChannelLines(folder / "f", 1), cut);
}

TEST(FileChannelTest, LinesAcrossEveryBufferEdgeMatchTheRule) {
  TempFolder folder;
  // A CR LF and a lone CR placed on each side of the 64 KiB and 128 KiB boundaries: the
  // first CR lands at `edge - shift`, the lone one three bytes later.
  for (std::size_t edge : {65536u, 131072u}) {
    for (std::size_t shift = 0; shift <= 4; ++shift) {
      const std::string bytes =
          std::string(edge - shift, 'a') + "\r\nb\rc\r\n" + std::string(edge, 'd') + "\r";
      WriteBytes(folder / "f", bytes);
      for (std::size_t maxLength : {std::size_t{81}, edge * 2}) {
        ASSERT_EQ(ChannelLines(folder / "f", maxLength), ReferenceLines(bytes, maxLength))
            << edge << ' ' << shift << ' ' << maxLength;
      }
    }
  }
  // Random mixtures of the three bytes that matter.
  std::mt19937 engine(7);
  for (int round = 0; round < 20; ++round) {
    std::string bytes(std::uniform_int_distribution<std::size_t>(0, 200000)(engine), 'a');
    for (auto& b : bytes) {
      const auto pick = engine() % 64;
      b = pick == 0 ? '\r' : pick == 1 ? '\n' : 'a';
    }
    WriteBytes(folder / "f", bytes);
    const std::size_t maxLength = engine() % 100;
    ASSERT_EQ(ChannelLines(folder / "f", maxLength), ReferenceLines(bytes, maxLength)) << round;
  }
}

TEST(FileChannelTest, SizeLeavesTheReadPositionAtTheStart) {
  TempFolder folder;
  WriteBytes(folder / "f", "one\r\ntwo\r\n");
  FileChannel channel;
  ASSERT_TRUE(channel.Open(folder / "f", FileChannel::Mode::Read));
  std::string line;
  bool tooLong = false;
  ASSERT_TRUE(channel.ReadLine(line, 10, tooLong));
  EXPECT_EQ(channel.Size(), 10u);
  ASSERT_TRUE(channel.ReadLine(line, 10, tooLong));
  EXPECT_EQ(line, "one");
}

TEST(FileChannelTest, CreateNewRefusesAnExistingFileAndReplaceSwapsWhole) {
  TempFolder folder;
  WriteBytes(folder / "old", "old");
  FileChannel channel;
  EXPECT_FALSE(channel.Open(folder / "old", FileChannel::Mode::CreateNew));
  EXPECT_EQ(ReadBytes(folder / "old"), "old");
  ASSERT_TRUE(channel.Open(folder / "new", FileChannel::Mode::CreateNew));
  EXPECT_TRUE(channel.Write("new"));
  EXPECT_TRUE(channel.WriteLineEnd());
  EXPECT_TRUE(channel.Close());
  EXPECT_TRUE(FileChannel::Replace(folder / "new", folder / "old"));
  EXPECT_EQ(ReadBytes(folder / "old"), "new\r\n");
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"old"});
  EXPECT_FALSE(FileChannel::Replace(folder / "missing", folder / "old"));
}

}  // namespace
}  // namespace gridon
