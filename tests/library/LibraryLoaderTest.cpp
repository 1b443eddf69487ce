// Tests of loading the library: the rebuild from the plain file, reading the scrambled file,
// and what every bad or missing file does (a clear message, nothing overwritten).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "library/FileChannel.h"
#include "library/LibraryFiles.h"
#include "library/LibraryLoader.h"
#include "library/PuzzleLineCheck.h"
#include "library/RebuildTemporaries.h"
#include "library/Scrambling.h"
#include "library/SolutionCount.h"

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

// A sound line whose 21 givens allow more than one solution: the first 21 givens of the fixture's
// unique puzzle. A player who fills in another solution would be told it is wrong.
std::string SeveralSolutions() {
  const std::string line = testing::FixtureLine(4321, 21);
  EXPECT_EQ(FindLineFault(line), std::nullopt);
  EXPECT_EQ(CountSolutions(line), 2);
  return line;
}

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
  std::string crOnly;
  for (std::size_t n = 0; n < 10000; ++n) {
    lfOnly += scrambled.substr(n * 83, 81) + "\n";
    crOnly += scrambled.substr(n * 83, 81) + "\r";
  }
  std::string plainCrOnly = plain;
  std::erase(plainCrOnly, '\n');
  // One line in the middle of the file ends with CR alone, so two lines read as one.
  std::string plainOneCr = plain;
  plainOneCr.erase(4999 * 83 + 82, 1);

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
      {"plain puzzle with several solutions",
       WithLine(good, 4321, SeveralSolutions()),
       scrambled,
       {"Puzzles.all", "line 4321", "more than one solution"}},
      {"plain missing difficulty", PlainText(no27), scrambled, {"Puzzles.all", "27 givens"}},
      {"plain CR line ends", plainCrOnly, scrambled, {"Puzzles.all, line 1: ", "CR alone"}},
      {"plain one CR line end", plainOneCr, scrambled, {"Puzzles.all, line 5000: ", "CR alone"}},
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
      {"scrambled CR line ends", std::nullopt, crOnly, {"Puzzles.dat, line 1: ", "CR alone"}},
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

// Makes a folder inside `base` whose path is so long that "Puzzles.all" and "Puzzles.dat" can
// still be named in it, but no longer name of a temporary file can: no new file can be made
// there, for a superuser too.
std::filesystem::path FolderTooDeepForATemporaryFile(const std::filesystem::path& base) {
  constexpr std::size_t kLongestPath = 4095;  // PATH_MAX less its terminating zero
  const std::size_t length = kLongestPath - std::string("/Puzzles.all").size();
  std::filesystem::path folder = base;
  while (folder.native().size() < length) {
    const std::size_t left = length - folder.native().size() - 1;
    // A last step too short to make a name of its own is merged into this one.
    const std::size_t step = left > 250 ? (left - 250 < 10 ? left - 10 : 250) : left;
    folder /= std::string(step, 'd');
  }
  std::filesystem::create_directories(folder);
  return folder;
}

// A rebuild of "Puzzles.dat" that cannot be written (a folder in its way, a folder the player may
// not write to, one that takes no new file) still lets the game play: the checked lines of
// "Puzzles.all" as read, the random source where a normal load leaves it, the old file as it was,
// nothing left behind, and a note that "Puzzles.dat" could not be updated.
TEST_F(LibraryLoaderTest, ARebuildThatCannotBeWrittenPlaysThePlainLibraryAsRead) {
  const auto plain = FixtureLibrary([](int n) { return 36 - n % 12; });
  const std::string old = ScrambledText(FixtureLibrary());
  // Where a normal load of the plain library leaves the random source.
  RandomSource loaded;
  {
    TempFolder writable;
    WriteBytes(writable / "Puzzles.all", PlainText(plain));
    GameState state;
    ASSERT_EQ(LoadPuzzles(state, loaded, writable.Path()), std::nullopt);
  }

  struct Case {
    const char* name;
    bool tooDeep;  // the program's folder is FolderTooDeepForATemporaryFile
    // Makes the fault in `folder`; false when this user can write there all the same.
    std::function<bool(const std::filesystem::path& folder)> fault;
    std::string why;
  };
  const Case cases[] = {
      {"a folder in the way of the rebuilt file", false,
       [](const std::filesystem::path& folder) {
         std::filesystem::remove(folder / "Puzzles.dat");
         std::filesystem::create_directory(folder / "Puzzles.dat");
         WriteBytes(folder / "Puzzles.dat" / "keep", "");
         return true;
       },
       "could not be replaced"},
      {"a folder whose path leaves no room for a temporary file's name", true,
       [](const std::filesystem::path&) { return true; }, "no new file can be made"},
      {"a read-only folder", false,
       [](const std::filesystem::path& folder) {
         std::filesystem::permissions(
             folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         FileChannel probe;
         return !probe.Open(folder / "probe", FileChannel::Mode::Write);
       },
       "no new file can be made"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder base;
    const std::filesystem::path folder =
        c.tooDeep ? FolderTooDeepForATemporaryFile(base.Path()) : base.Path();
    WriteBytes(folder / "Puzzles.all", PlainText(plain));
    WriteBytes(folder / "Puzzles.dat", old);
    if (!c.fault(folder)) {
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
      std::cout << "skipped " << c.name << ": this user may write there all the same\n";
      continue;
    }
    std::vector<std::string> listing;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      listing.push_back(entry.path().filename().string());
    }

    GameState state;
    RandomSource random;
    std::optional<std::string> notUpdated;
    const auto message = LoadPuzzles(state, random, folder, &notUpdated);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);

    ASSERT_EQ(message, std::nullopt) << *message;
    ASSERT_EQ(state.Puzzles.size(), plain.size());
    EXPECT_TRUE(state.Puzzles == plain);
    ASSERT_TRUE(notUpdated.has_value());
    EXPECT_NE(notUpdated->find("Puzzles.dat could not be updated"), std::string::npos)
        << *notUpdated;
    EXPECT_NE(notUpdated->find(c.why), std::string::npos) << *notUpdated;
    EXPECT_EQ(notUpdated->find('\n'), std::string::npos) << *notUpdated;
    RandomSource expected = loaded;
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(random.Draw(), expected.Draw()) << draw;
    std::vector<std::string> after;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      after.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(after, listing) << "no file made or left behind";
    if (std::filesystem::is_regular_file(folder / "Puzzles.dat")) {
      EXPECT_TRUE(ReadBytes(folder / "Puzzles.dat") == old);
    }
  }
}

TEST_F(LibraryLoaderTest, ARebuildThatIsWrittenLeavesNoNote) {
  WriteBytes(folder_ / "Puzzles.all", PlainText(FixtureLibrary()));
  std::optional<std::string> notUpdated = "stale";
  EXPECT_EQ(LoadPuzzles(state_, random_, folder_.Path(), &notUpdated), std::nullopt);
  EXPECT_EQ(notUpdated, std::nullopt);
}

// What a killed rebuild left is cleared away at start-up; what another running copy of the game
// is writing at that moment stays, and so does anything not of the temporary files' own form.
TEST_F(LibraryLoaderTest, StartUpRemovesStaleTemporaryFilesButNotOneBeingWritten) {
  const auto puzzles = FixtureLibrary();
  WriteBytes(folder_ / "Puzzles.dat", ScrambledText(puzzles));
  const auto stale = TemporaryNameFor(folder_ / "Puzzles.dat", 0);
  WriteBytes(stale, ScrambledText(puzzles).substr(0, 12345));
  FileChannel otherCopy;
  const auto beingWritten = TemporaryNameFor(folder_ / "Puzzles.dat", 1);
  ASSERT_TRUE(otherCopy.Open(beingWritten, FileChannel::Mode::CreateNew));
  ASSERT_TRUE(otherCopy.Write("half a line"));
  ASSERT_TRUE(otherCopy.Flush());
  // Names of the same look that are no temporary file of a rebuild.
  WriteBytes(folder_ / "Puzzles.dat.backup.tmp", "the player's");
  WriteBytes(folder_ / "Puzzles.all.1f-0.tmp", "another file's");
  std::filesystem::create_directory(folder_ / "Puzzles.dat.2e-0.tmp");
  ASSERT_EQ(::mkfifo((folder_ / "Puzzles.dat.3d-0.tmp").c_str(), 0600), 0);
  std::filesystem::create_symlink(beingWritten, folder_ / "Puzzles.dat.4c-0.tmp");
  const std::vector<std::string> kept = {"Puzzles.all.1f-0.tmp",  "Puzzles.dat",
                                         "Puzzles.dat.2e-0.tmp",  "Puzzles.dat.3d-0.tmp",
                                         "Puzzles.dat.4c-0.tmp",  beingWritten.filename().string(),
                                         "Puzzles.dat.backup.tmp"};

  EXPECT_EQ(Load(), std::nullopt);
  ExpectLoaded(puzzles);
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder_.Listing(), expected);

  // Once the other copy is done with it, an unfinished file left behind goes too.
  otherCopy.Close();
  EXPECT_EQ(Load(), std::nullopt);
  std::erase(expected, beingWritten.filename().string());
  EXPECT_EQ(folder_.Listing(), expected);
}

TEST(RebuildTemporariesTest, OnlyTheNamesOfARebuildsTemporaryFilesAreTaken) {
  const std::filesystem::path file = "/some/folder/Puzzles.dat";
  for (const int attempt : {0, 1, 2}) {
    const auto name = TemporaryNameFor(file, attempt);
    EXPECT_EQ(name.parent_path(), file.parent_path());
    EXPECT_TRUE(IsTemporaryNameFor(name, file)) << name;
    EXPECT_FALSE(IsTemporaryNameFor(name, "/some/folder/Puzzles.all")) << name;
  }
  for (const char* other : {"Puzzles.dat", "Puzzles.dat.tmp", "Puzzles.dat.-0.tmp",
                            "Puzzles.dat.1a-.tmp", "Puzzles.dat.1A-0.tmp", "Puzzles.dat.1a-0.tmp~",
                            "Puzzles.dat.1a_0.tmp", "xPuzzles.dat.1a-0.tmp", "Puzzles.dat.1a-0"}) {
    EXPECT_FALSE(IsTemporaryNameFor(other, file)) << other;
  }
}

// A folder, a FIFO or a device where "Puzzles.dat" should be is named for what it is; nothing
// waits on the FIFO or reads the device.
TEST_F(LibraryLoaderTest, SomethingOtherThanAFileInPlaceOfTheScrambledLibraryIsNamed) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* kind;
  };
  const Case cases[] = {
      {"folder", [](const auto& path) { std::filesystem::create_directory(path); }, "a folder"},
      {"FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "a FIFO"},
      {"device", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
       "a device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    c.make(folder / "Puzzles.dat");
    GameState state;
    RandomSource random;
    const auto message = LoadPuzzles(state, random, folder.Path());
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("Puzzles.dat in "), std::string::npos) << *message;
    EXPECT_NE(message->find("is not a regular file but " + std::string(c.kind)), std::string::npos)
        << *message;
    EXPECT_EQ(message->find("not found"), std::string::npos) << *message;
    EXPECT_EQ(state.Puzzles, GameState{}.Puzzles);
  }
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
