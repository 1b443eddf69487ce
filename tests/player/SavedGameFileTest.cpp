// The saved game on disk: a save replaces the file whole or not at all, and a file that is not
// a sound saved game is set aside as ".bad" without hanging on what stands in its place.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "library/LibraryFixture.h"
#include "player/SavedGameFile.h"
#include "support/Permissions.h"
#include "support/TempFolder.h"

namespace gridon {
namespace {

using testing::GameInPlay;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

using Listing = std::vector<std::string>;

TEST(SavedGameFileTest, WritesIntoANewFolderAndReadsBack) {
  const TempFolder folder;
  const auto file = folder / "data" / "gridon" / "game.txt";
  SavedGame saved = GameInPlay();
  ASSERT_EQ(WriteSavedGameFile(file, saved), std::nullopt);
  saved.Game.Entry[2][1] = 2;
  saved.Game.ElapsedSeconds = 300;
  // The second save replaces the first and leaves no temporary file.
  ASSERT_EQ(WriteSavedGameFile(file, saved), std::nullopt);
  EXPECT_EQ(TempFolder::ListingOf(file.parent_path()), Listing{"game.txt"});
  const SavedGameLoad load = ReadSavedGameFile(file);
  ASSERT_TRUE(load.Game) << load.Error;
  EXPECT_EQ(*load.Game, saved);
  EXPECT_EQ(load.Error, "");
}

TEST(SavedGameFileTest, NoFileIsNoGameAndNoError) {
  const TempFolder folder;
  for (const auto& file : {folder / "game.txt", folder / "missing" / "game.txt"}) {
    const SavedGameLoad load = ReadSavedGameFile(file);
    EXPECT_FALSE(load.Game);
    EXPECT_EQ(load.Error, "");
  }
  EXPECT_EQ(folder.Listing(), Listing{});
}

// A refused file set aside earlier may be all that is left of a game: it is never replaced.
TEST(SavedGameFileTest, RefusedFileIsKeptAsBadBesideAnOlderOne) {
  const TempFolder folder;
  const auto file = folder / "game.txt";
  const std::string damaged = FormatSavedGame(GameInPlay()).substr(0, 200);
  WriteBytes(file, damaged);
  WriteBytes(folder / "game.txt.bad", "an older refused file");
  WriteBytes(folder / "other.txt", "left alone");
  const SavedGameLoad load = ReadSavedGameFile(file);
  EXPECT_FALSE(load.Game);
  EXPECT_EQ(load.Error, "The saved game " + file.string() +
                            " was refused: line 7 is cut short; it is kept as game.txt.bad.2.");
  EXPECT_EQ(folder.Listing(), (Listing{"game.txt.bad", "game.txt.bad.2", "other.txt"}));
  EXPECT_EQ(ReadBytes(folder / "game.txt.bad"), "an older refused file");
  EXPECT_EQ(ReadBytes(folder / "game.txt.bad.2"), damaged);
  EXPECT_EQ(ReadBytes(folder / "other.txt"), "left alone");
}

TEST(SavedGameFileTest, WhatIsNoFileIsRefusedWithoutWaiting) {
  struct Case {
    const char* Name;
    void (*Make)(const std::filesystem::path&);
    const char* Says;
  };
  const Case cases[] = {
      {"a FIFO with no writer",
       [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
       "it is a FIFO, not a file"},
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); },
       "it is a folder, not a file"},
      {"far too long",
       [](const auto& file) {
         WriteBytes(file, FormatSavedGame(GameInPlay()) + std::string(kMostSavedGameBytes, '\n'));
       },
       "bytes long, far more than a saved game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TempFolder folder;
    const auto file = folder / "game.txt";
    c.Make(file);
    const SavedGameLoad load = ReadSavedGameFile(file);
    EXPECT_FALSE(load.Game);
    EXPECT_NE(load.Error.find(c.Says), std::string::npos) << load.Error;
    EXPECT_NE(load.Error.find("kept as game.txt.bad"), std::string::npos) << load.Error;
    EXPECT_EQ(folder.Listing(), Listing{"game.txt.bad"});
  }
}

// A save that breaks off part way, here at the file size limit, leaves the old file whole and
// no temporary file: this holds for root as well, which no folder permission stops.
TEST(SavedGameFileTest, FailedSaveLeavesTheOldFileWhole) {
  const TempFolder folder;
  const auto file = folder / "game.txt";
  ASSERT_EQ(WriteSavedGameFile(file, GameInPlay()), std::nullopt);
  const std::string before = ReadBytes(file);

  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  SavedGame next = GameInPlay();
  next.Game.ElapsedSeconds = 999;
  const auto fault = WriteSavedGameFile(file, next);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_TRUE(fault);
  EXPECT_EQ(*fault, "The game could not be saved to " + file.string() + ": File too large.");
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(folder.Listing(), Listing{"game.txt"});
}

TEST(SavedGameFileTest, FailsWithAMessageWhereNothingCanBeWritten) {
  const TempFolder folder;
  WriteBytes(folder / "plain", "a file, not a folder");
  std::filesystem::create_directories(folder / "taken" / "game.txt" / "inside");
  struct Case {
    const char* Name;
    std::filesystem::path File;
    const char* Says;
  };
  const Case cases[] = {
      {"a folder under a file", folder / "plain" / "gridon" / "game.txt",
       "its folder cannot be made"},
      {"a folder in the file's place", folder / "taken" / "game.txt", "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto fault = WriteSavedGameFile(c.File, GameInPlay());
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find(c.File.string()), std::string::npos) << *fault;
    EXPECT_NE(fault->find(c.Says), std::string::npos) << *fault;
  }
  EXPECT_EQ(TempFolder::ListingOf(folder / "taken"), Listing{"game.txt"});
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken" / "game.txt" / "inside"));
}

// Folder permissions stop everyone but root with its capabilities.
TEST(SavedGameFileTest, ReadOnlyFolderFailsAndKeepsTheOldFile) {
  if (testing::PermissionsAreOverridden()) GTEST_SKIP() << "folder permissions are overridden";
  const TempFolder folder;
  const auto file = folder / "game.txt";
  ASSERT_EQ(WriteSavedGameFile(file, GameInPlay()), std::nullopt);
  const std::string before = ReadBytes(file);
  std::filesystem::permissions(
      folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const auto fault = WriteSavedGameFile(file, SavedGame{});
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
  ASSERT_TRUE(fault);
  EXPECT_NE(fault->find(file.string()), std::string::npos) << *fault;
  EXPECT_NE(fault->find("Permission denied"), std::string::npos) << *fault;
  EXPECT_EQ(ReadBytes(file), before);
}

// A new file goes only where nothing stands: another copy of the game may have just taken the
// name, and its game must stay.
TEST(SavedGameFileTest, ANewFileNeverReplacesWhatStandsUnderItsName) {
  const TempFolder folder;
  const auto file = folder / "game.txt";
  WriteBytes(file, "another copy's game");
  const NewSavedGameFile taken = WriteNewSavedGameFile(file, GameInPlay());
  EXPECT_FALSE(taken.Written);
  EXPECT_TRUE(taken.NameTaken);
  EXPECT_EQ(taken.Error, "");
  EXPECT_EQ(ReadBytes(file), "another copy's game");
  EXPECT_EQ(folder.Listing(), Listing{"game.txt"}) << "no temporary file left";

  const NewSavedGameFile written = WriteNewSavedGameFile(folder / "other.txt", GameInPlay());
  EXPECT_TRUE(written.Written);
  EXPECT_EQ(ReadBytes(folder / "other.txt"), FormatSavedGame(GameInPlay()));
  EXPECT_EQ(folder.Listing(), (Listing{"game.txt", "other.txt"}));
}

}  // namespace
}  // namespace gridon
