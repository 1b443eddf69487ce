// Tests of loading the library: the rebuild from the plain file, reading the scrambled file,
// and what every bad or missing file does (a clear message, nothing overwritten).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "library/FileChannel.h"
#include "library/LibraryFiles.h"
#include "library/LibraryLoader.h"
#include "library/Scrambling.h"

namespace gridon {
namespace {

using testing::FixtureLibrary;
using testing::PlainText;
using testing::ReadBytes;
using testing::ScrambledText;
using testing::TempFolder;
using testing::WriteBytes;

class LibraryLoaderTest : public ::testing::Test {
 protected:
  std::optional<std::string> Load() { return LoadPuzzles(state_, random_, folder_.Path()); }

  void ExpectLoaded(const std::vector<std::string>& puzzles) {
    ASSERT_EQ(state_.Puzzles.size(), puzzles.size());
    EXPECT_TRUE(state_.Puzzles[0].empty());
    for (std::size_t n = 1; n < puzzles.size(); ++n) {
      ASSERT_EQ(state_.Puzzles[n], puzzles[n].substr(0, 81)) << "puzzle " << n;
    }
  }

  TempFolder folder_;
  GameState state_;
  RandomSource random_;
};

TEST_F(LibraryLoaderTest, GoodScrambledFileAloneIsReadAndNothingIsWritten) {
  const auto puzzles = FixtureLibrary();
  WriteBytes(folder_ / "Puzzles.dat", ScrambledText(puzzles));
  const auto before = std::filesystem::last_write_time(folder_ / "Puzzles.dat");

  EXPECT_EQ(Load(), std::nullopt);
  ExpectLoaded(puzzles);
  EXPECT_EQ(folder_.Listing(), std::vector<std::string>{"Puzzles.dat"});
  EXPECT_EQ(std::filesystem::last_write_time(folder_ / "Puzzles.dat"), before);
  EXPECT_TRUE(ReadBytes(folder_ / "Puzzles.dat") == ScrambledText(puzzles));
}

TEST_F(LibraryLoaderTest, PlainLibraryRebuildsTheScrambledFileWhole) {
  auto puzzles = FixtureLibrary();
  // Longer lines keep their first 81 characters; what follows is neither checked nor kept.
  puzzles[1] += "  comment";
  puzzles[10000] += "ZZZ";
  WriteBytes(folder_ / "Puzzles.all", PlainText(puzzles));
  // An older library under the same name is replaced whole.
  WriteBytes(folder_ / "Puzzles.dat",
             ScrambledText(FixtureLibrary([](int n) { return 36 - n % 12; })));

  EXPECT_EQ(Load(), std::nullopt);
  ExpectLoaded(puzzles);
  const std::string written = ReadBytes(folder_ / "Puzzles.dat");
  ASSERT_EQ(written.size(), 830000u);
  for (std::size_t n = 0; n < 10000; ++n) {
    ASSERT_EQ(written.substr(n * 83 + 81, 2), "\r\n") << "line " << n + 1;
  }
  EXPECT_TRUE(written == ScrambledText(puzzles));
  EXPECT_EQ(folder_.Listing(), (std::vector<std::string>{"Puzzles.all", "Puzzles.dat"}));
}

TEST_F(LibraryLoaderTest, RebuiltFileReadsBackInALaterRun) {
  const auto puzzles = FixtureLibrary();
  WriteBytes(folder_ / "Puzzles.all", PlainText(puzzles));
  ASSERT_EQ(Load(), std::nullopt);
  std::filesystem::remove(folder_ / "Puzzles.all");

  GameState later;
  RandomSource laterRandom;
  laterRandom.SeedFromClock(4711.0f);  // a later run's source has drawn other things before
  for (int i = 0; i < 100; ++i) laterRandom.Draw();
  EXPECT_EQ(LoadPuzzles(later, laterRandom, folder_.Path()), std::nullopt);
  EXPECT_EQ(later.Puzzles, state_.Puzzles);
}

TEST_F(LibraryLoaderTest, PlainLineEndsAnEditorMayLeaveAreAccepted) {
  const auto puzzles = FixtureLibrary();
  const std::string crlf = PlainText(puzzles);
  const std::map<std::string, std::string> variants = {
      {"LF only", PlainText(puzzles, "\n")},
      {"no final line end", crlf.substr(0, crlf.size() - 2)},
      {"blank lines at the end", crlf + "\r\n\n\r\n"},
  };
  for (const auto& [name, text] : variants) {
    SCOPED_TRACE(name);
    state_ = GameState{};
    WriteBytes(folder_ / "Puzzles.all", text);
    EXPECT_EQ(Load(), std::nullopt);
    ExpectLoaded(puzzles);
    EXPECT_TRUE(ReadBytes(folder_ / "Puzzles.dat") == ScrambledText(puzzles));
  }
}

// One bad or missing library: the files in the folder before loading, and the words the
// message must hold.
struct BadCase {
  std::string Name;
  std::optional<std::string> Plain;      // "Puzzles.all"
  std::optional<std::string> Scrambled;  // "Puzzles.dat"
  std::vector<std::string> Expected;
  std::uint64_t HugeSize = 0;  // when set, the file is this long and reads as zeros
};

std::string WithLine(std::vector<std::string> puzzles, int n, const std::string& line) {
  puzzles[static_cast<std::size_t>(n)] = line;
  return PlainText(puzzles);
}

std::string RandomBytes(std::size_t count) {
  std::mt19937 engine(12345);
  std::string bytes(count, '\0');
  for (auto& b : bytes) b = static_cast<char>(engine() & 0xFF);
  return bytes;
}

std::vector<BadCase> BadCases() {
  const auto good = FixtureLibrary();
  const std::string plain = PlainText(good);
  const std::string scrambled = ScrambledText(good);
  auto few = good;
  few.pop_back();
  auto many = good;
  many.push_back(good[1]);
  std::string swapped = good[50];
  std::swap(swapped[0], swapped[1]);
  std::string badCharacter = good[77];
  badCharacter[4] = 'x';
  // Every puzzle with 27 givens moves to 28: the menu's 27 has nothing to deal.
  const auto no27 = FixtureLibrary(
      [](int n) { return testing::MenuGivens(n) == 27 ? 28 : testing::MenuGivens(n); });
  std::string corrupted = scrambled;
  corrupted[399 * 83 + 10] ^= 0x01;
  std::string otherSeed;
  {
    RandomSource random;
    random.Restart(-1);
    for (std::size_t n = 1; n < good.size(); ++n) {
      std::string line = good[n];
      ScrambleLine(random, line);
      otherSeed += line + "\r\n";
    }
  }
  std::string lfOnly;
  for (std::size_t n = 0; n < 10000; ++n) lfOnly += scrambled.substr(n * 83, 81) + "\n";

  return {
      {"neither file", std::nullopt, std::nullopt, {"Puzzles.dat", "not found"}},
      {"plain empty", "", scrambled, {"Puzzles.all", "empty"}},
      {"plain too few lines", PlainText(few), scrambled, {"Puzzles.all", "only 9999 lines"}},
      {"plain too many lines", PlainText(many), scrambled, {"Puzzles.all", "line 10001", "more"}},
      {"plain short line",
       WithLine(good, 123, good[123].substr(0, 80)),
       scrambled,
       {"Puzzles.all", "line 123", "80 characters"}},
      {"plain blank line",
       WithLine(good, 500, ""),
       scrambled,
       {"Puzzles.all", "line 500", "0 characters"}},
      {"plain bad character",
       WithLine(good, 77, badCharacter),
       scrambled,
       {"Puzzles.all", "line 77", "character 5 is \"x\""}},
      {"plain invalid grid",
       WithLine(good, 50, swapped),
       scrambled,
       {"Puzzles.all", "line 50", "row 1 holds the digit"}},
      {"plain too few givens",
       WithLine(good, 9000, testing::FixtureLine(9000, 19)),
       scrambled,
       {"Puzzles.all", "line 9000", "19 givens"}},
      {"plain missing difficulty", PlainText(no27), scrambled, {"Puzzles.all", "27 givens"}},
      {"plain binary", RandomBytes(200000), scrambled, {"Puzzles.all", "line 1:"}},
      {"plain huge", std::string(), scrambled, {"Puzzles.all", "not a puzzle library"}, 1ull << 30},
      {"plain with no scrambled file",
       WithLine(good, 50, swapped),
       std::nullopt,
       {"Puzzles.all", "line 50"}},
      {"scrambled empty", std::nullopt, "", {"Puzzles.dat", "empty"}},
      {"scrambled cut inside a line",
       std::nullopt,
       scrambled.substr(0, 829950),
       {"Puzzles.dat", "line 10000", "33 bytes"}},
      {"scrambled cut after a line",
       std::nullopt,
       scrambled.substr(0, 829917),
       {"Puzzles.dat", "only 9999 lines"}},
      {"scrambled corrupted", std::nullopt, corrupted, {"Puzzles.dat", "line 400", "damaged"}},
      {"scrambled with another seed",
       std::nullopt,
       otherSeed,
       {"Puzzles.dat", "line 1:", "another build"}},
      {"scrambled LF line ends", std::nullopt, lfOnly, {"Puzzles.dat", "damaged", "CR LF"}},
      {"scrambled with a blank line more",
       std::nullopt,
       scrambled + "\r\n",
       {"Puzzles.dat", "damaged", "830002 bytes"}},
      {"scrambled missing difficulty",
       std::nullopt,
       ScrambledText(no27),
       {"Puzzles.dat", "27 givens"}},
      {"scrambled binary", std::nullopt, RandomBytes(830000), {"Puzzles.dat", "line 1:"}},
      {"scrambled huge", std::nullopt, std::string(), {"Puzzles.dat", "damaged"}, 1ull << 30},
  };
}

TEST_F(LibraryLoaderTest, BadFilesGiveOneClearMessageAndOverwriteNothing) {
  for (const auto& c : BadCases()) {
    SCOPED_TRACE(c.Name);
    TempFolder folder;
    std::map<std::string, std::string> before;
    const auto place = [&](const char* name, const std::optional<std::string>& content) {
      if (!content) return;
      WriteBytes(folder / name, *content);
      if (c.HugeSize != 0 && content->empty()) {
        std::filesystem::resize_file(folder / name, c.HugeSize);  // sparse: costs no disk
      } else {
        before[name] = *content;
      }
    };
    place("Puzzles.all", c.Plain);
    place("Puzzles.dat", c.Scrambled);
    const auto listing = folder.Listing();

    GameState state;
    RandomSource random;
    const auto message = LoadPuzzles(state, random, folder.Path());

    ASSERT_TRUE(message.has_value());
    for (const auto& words : c.Expected) {
      EXPECT_NE(message->find(words), std::string::npos)
          << "missing \"" << words << "\" in: " << *message;
    }
    EXPECT_EQ(message->find('\n'), std::string::npos) << *message;
    EXPECT_EQ(state.Puzzles, GameState{}.Puzzles) << "nothing half-loaded";
    EXPECT_EQ(folder.Listing(), listing) << "no file made or left behind";
    for (const auto& [name, content] : before) {
      EXPECT_TRUE(ReadBytes(folder / name) == content) << name << " changed";
    }
  }
}

TEST_F(LibraryLoaderTest, ScrambledFileThatCannotBeReplacedStaysAndNothingIsLeftBehind) {
  // A folder in the way of the rebuilt file: the rename fails even for a superuser.
  WriteBytes(folder_ / "Puzzles.all", PlainText(FixtureLibrary()));
  std::filesystem::create_directory(folder_ / "Puzzles.dat");
  const auto message = Load();
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("Puzzles.dat"), std::string::npos) << *message;
  EXPECT_NE(message->find("could not be replaced"), std::string::npos) << *message;
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "Puzzles.dat"));
  EXPECT_EQ(folder_.Listing(), (std::vector<std::string>{"Puzzles.all", "Puzzles.dat"}));
}

TEST_F(LibraryLoaderTest, UnwritableFolderGivesAClearMessageAndKeepsTheOldFile) {
  const std::string old = ScrambledText(FixtureLibrary());
  WriteBytes(folder_ / "Puzzles.all", PlainText(FixtureLibrary([](int n) { return 36 - n % 12; })));
  WriteBytes(folder_ / "Puzzles.dat", old);
  std::filesystem::permissions(
      folder_.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  {
    FileChannel probe;
    if (probe.Open(folder_ / "probe", FileChannel::Mode::Write)) {
      probe.Close();
      std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_all);
      GTEST_SKIP() << "this user may write into a read-only folder";
    }
  }
  const auto message = Load();
  std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_all);
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("Puzzles.dat could not be written"), std::string::npos) << *message;
  EXPECT_TRUE(ReadBytes(folder_ / "Puzzles.dat") == old);
  EXPECT_EQ(folder_.Listing(), (std::vector<std::string>{"Puzzles.all", "Puzzles.dat"}));
}

TEST_F(LibraryLoaderTest, RebuildNamesTheFilesItWasGiven) {
  // The maintainer's scrambling program goes through this same path with its own file names.
  WriteBytes(folder_ / "plain.txt", PlainText(FixtureLibrary()));
  FileChannel channel;
  EXPECT_EQ(RebuildScrambledLibrary(channel, random_, folder_ / "plain.txt", folder_ / "out.dat"),
            std::nullopt);
  EXPECT_TRUE(ReadBytes(folder_ / "out.dat") == ScrambledText(FixtureLibrary()));
  const auto missing =
      RebuildScrambledLibrary(channel, random_, folder_ / "none.txt", folder_ / "x.dat");
  ASSERT_TRUE(missing.has_value());
  EXPECT_NE(missing->find("none.txt was not found"), std::string::npos) << *missing;
  EXPECT_FALSE(std::filesystem::exists(folder_ / "x.dat"));
}

TEST_F(LibraryLoaderTest, RebuildIntoAFolderThatTakesNoNewFileSaysSo) {
  // A folder that does not exist refuses new files for every user, a superuser too.
  WriteBytes(folder_ / "Puzzles.all", PlainText(FixtureLibrary()));
  FileChannel channel;
  const auto message = RebuildScrambledLibrary(channel, random_, folder_ / "Puzzles.all",
                                               folder_ / "gone" / "Puzzles.dat");
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("Puzzles.dat could not be written"), std::string::npos) << *message;
  EXPECT_NE(message->find("gone"), std::string::npos) << *message;
}

}  // namespace
}  // namespace gridon
