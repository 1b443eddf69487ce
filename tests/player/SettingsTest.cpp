// The settings files: today's options.ini and level files read as they are, each change written
// alone against the file on disk, and no file that blocks, floods or fails in silence.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "player/Settings.h"
#include "support/TempFolder.h"

namespace gridon {
namespace {

using testing::TempFolder;

// Gives back the file's whole text.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the file is complete before the next
// line reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file) << text;
}

// As the earlier QSettings-based versions wrote it, groups and keys sorted.
constexpr const char* kQtWritten =
    "[Edit]\nRemoveMarksOnEntry=true\n\n[View]\nHighlightMatchingDigits=false\n"
    "ShowClashes=true\nZoom=150\n";

// Qt's names map onto the options: Zoom becomes ZoomPercent, HighlightMatchingDigits becomes
// HighlightMatching, and RemoveMarksOnEntry is read from the [Edit] group.
TEST(SettingsTest, TheOptionsAsEarlierVersionsWroteThemAreReadAsTheyAre) {
  TempFolder folder;
  Write(folder / "options.ini", kQtWritten);
  Settings settings;
  settings.KeepOptionsIn(folder.Path());
  // The braced initializer is wrapped in parentheses because its commas would otherwise split the
  // macro's arguments.
  EXPECT_EQ(settings.Options(), (ComfortOptions{.ZoomPercent = 150,
                                                .ShowClashes = true,
                                                .HighlightMatching = false,
                                                .RemoveMarksOnEntry = true}));
}

// Each file must give the whole default struct. In the zoom-out-of-range case, the ShowClashes=yes
// beside it does not come through either. "15O" ends in a letter O.
TEST(SettingsTest, ADamagedMissingOrOutOfRangeFileGivesTheDefaults) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"empty", ""},
      {"noise", "\x01\x02 garbage = = [[\n"},
      {"zoom out of range", "[View]\nZoom=175\nShowClashes=yes\n"},
      {"zoom not a number", "[View]\nZoom=15O\n"},
      {"keys in the wrong group", "[Edit]\nZoom=200\nShowClashes=true\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    Write(folder / "options.ini", c.text);
    EXPECT_EQ(ReadComfortOptions(folder.Path()), ComfortOptions{});
  }
  TempFolder none;
  // A folder that does not exist and an empty path both give the defaults, rather than an error.
  EXPECT_EQ(ReadComfortOptions(none / "missing"), ComfortOptions{});
  EXPECT_EQ(ReadComfortOptions({}), ComfortOptions{});
}

TEST(SettingsTest, AChangeWritesItsOwnKeyAndKeepsEveryOtherLineOnDisk) {
  TempFolder folder;
  Write(folder / "options.ini", kQtWritten);
  Settings settings;
  settings.KeepOptionsIn(folder.Path());
  // A setter gives an empty optional on success and a message on failure.
  ASSERT_FALSE(settings.SetShowClashes(false));
  // Only the ShowClashes line changes; the sorted order and the blank line between the groups stay
  // as Qt left them.
  EXPECT_EQ(Read(folder / "options.ini"),
            "[Edit]\nRemoveMarksOnEntry=true\n\n[View]\nHighlightMatchingDigits=false\n"
            "ShowClashes=false\nZoom=150\n");
  ASSERT_FALSE(settings.SetZoomPercent(200));
  ASSERT_FALSE(settings.SetRemoveMarksOnEntry(false));
  // The options not named must equal their defaults.
  EXPECT_EQ(ReadComfortOptions(folder.Path()),
            (ComfortOptions{.ZoomPercent = 200, .RemoveMarksOnEntry = false}));
  EXPECT_EQ(folder.Listing(), std::vector<std::string>{"options.ini"}) << "no temporary left";
}

// Each copy holds its own options; b's write must start from the file on disk, or it would undo
// a's ShowClashes.
TEST(SettingsTest, TwoCopiesEachKeepTheirOwnChange) {
  TempFolder folder;
  Settings a;
  Settings b;
  a.KeepOptionsIn(folder.Path());
  b.KeepOptionsIn(folder.Path());
  ASSERT_FALSE(a.SetShowClashes(true));
  ASSERT_FALSE(b.SetHighlightMatching(true));
  const ComfortOptions kept = ReadComfortOptions(folder.Path());
  EXPECT_TRUE(kept.ShowClashes) << "B wrote only its own option";
  EXPECT_TRUE(kept.HighlightMatching);
}

// The missing folders are made on the first write. The groups then follow the order of first
// change, View before Edit, not Qt's sorted order.
TEST(SettingsTest, AFirstChangeMakesTheFolderAndAGroupOfItsOwn) {
  TempFolder folder;
  Settings settings;
  settings.KeepOptionsIn(folder / "config" / "gridon");
  ASSERT_FALSE(settings.SetHighlightMatching(true));
  ASSERT_FALSE(settings.SetRemoveMarksOnEntry(true));
  EXPECT_EQ(Read(folder / "config" / "gridon" / "options.ini"),
            "[View]\nHighlightMatchingDigits=true\n\n[Edit]\nRemoveMarksOnEntry=true\n");
}

// A FIFO stands in place of each file, and reading it must neither block nor fail: both give the
// defaults.
TEST(SettingsTest, AFifoOrAFolderInTheFilesPlaceIsReadAsNoFileWithoutWaiting) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "options.ini").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((folder / "level").c_str(), 0600), 0);
  Settings settings;
  // Before the mend, opening the FIFO waited for a writer that never came.
  settings.KeepOptionsIn(folder.Path());
  settings.KeepLevelIn(folder.Path());
  EXPECT_EQ(settings.Options(), ComfortOptions{});
  EXPECT_EQ(settings.ChosenLevel(), Level::Ungraded);

  TempFolder other;
  // A directory named options.ini reads as no file at all.
  std::filesystem::create_directory(other / "options.ini");
  EXPECT_EQ(ReadComfortOptions(other.Path()), ComfortOptions{});
}

TEST(SettingsTest, AHugeFileIsNotReadWhole) {
  TempFolder folder;
  {
    // Sparse: a gigabyte on paper, nothing on disk. A reader that takes it whole needs that much
    // memory and seconds of time.
    std::ofstream file(folder / "options.ini");
    file << "[View]\nShowClashes=true\n";
  }
  // 1 << 30 bytes is one gibibyte of zeros after the text. Even the valid ShowClashes=true at its
  // start is not taken.
  ASSERT_EQ(::truncate((folder / "options.ini").c_str(), off_t{1} << 30), 0);
  EXPECT_EQ(ReadComfortOptions(folder.Path()), ComfortOptions{});
  Settings settings;
  settings.KeepOptionsIn(folder.Path());
  ASSERT_FALSE(settings.SetZoomPercent(150)) << "a file not ours is replaced";
  EXPECT_EQ(ReadComfortOptions(folder.Path()), ComfortOptions{.ZoomPercent = 150});
  // The replacing write holds Zoom alone, so it is far under 100 bytes.
  EXPECT_LT(std::filesystem::file_size(folder / "options.ini"), 100u);
}

TEST(SettingsTest, TheLevelIsKeptInItsOwnFileAsBefore) {
  TempFolder folder;
  Write(folder / "level", "level 3\n");
  Settings settings;
  settings.KeepLevelIn(folder.Path());
  EXPECT_EQ(settings.ChosenLevel(), static_cast<Level>(3));
  ASSERT_FALSE(settings.SetLevel(Level::Ungraded));
  // Ungraded is written as the word any.
  EXPECT_EQ(Read(folder / "level"), "level any\n");
  for (int n = 1; n <= kLevelCount; ++n) {
    EXPECT_EQ(LevelChoiceFromText(LevelChoiceText(static_cast<Level>(n))), static_cast<Level>(n));
  }
  // A level the reader does not take, or words after the number, both fall back to Ungraded.
  EXPECT_EQ(LevelChoiceFromText("level 9\n"), Level::Ungraded);
  EXPECT_EQ(LevelChoiceFromText("level 3 and more"), Level::Ungraded);
}

TEST(SettingsTest, AFailedWriteIsToldAndTheChangeHoldsForTheRun) {
  // Root is not held back by permission bits, so the write would succeed there.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  TempFolder folder;
  // Read and search only: the file cannot be created in the folder.
  std::filesystem::permissions(
      folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  Settings settings;
  settings.KeepOptionsIn(folder.Path());
  settings.KeepLevelIn(folder.Path());
  const auto fault = settings.SetShowClashes(true);
  ASSERT_TRUE(fault);
  EXPECT_NE(fault->find("options.ini"), std::string::npos) << *fault;
  // The write failed, but the change still holds in memory for the rest of the run.
  EXPECT_TRUE(settings.Options().ShowClashes);
  EXPECT_TRUE(settings.SetLevel(static_cast<Level>(2)));
  EXPECT_EQ(settings.ChosenLevel(), static_cast<Level>(2));
}

TEST(SettingsTest, AFolderThatCannotBeMadeIsToldEvenUnderRoot) {
  TempFolder folder;
  // A plain file where a folder must go cannot be made into a folder, whoever runs the test, so
  // this test needs no skip for root.
  Write(folder / "file", "");
  Settings settings;
  settings.KeepOptionsIn(folder / "file" / "gridon");
  const auto fault = settings.SetShowClashes(true);
  ASSERT_TRUE(fault);
  EXPECT_NE(fault->find("Options not saved"), std::string::npos) << *fault;
}

}  // namespace
}  // namespace gridon
