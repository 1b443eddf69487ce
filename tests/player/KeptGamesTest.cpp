// The kept games' files: five at most, each game in its own, a game nobody played never costs
// one, the older single file moved in, and a newer Gridon's files left alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "PlayerFixture.h"
#include "library/LibraryFixture.h"
#include "player/FolderLock.h"
#include "player/KeptGameLevels.h"
#include "player/KeptGames.h"
#include "player/KeptGamesOffer.h"
#include "player/SavedGameFile.h"
#include "solver/Grading.h"
#include "support/Permissions.h"
#include "support/TempFolder.h"

namespace gridon {
namespace {

using testing::GameInPlay;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

using Listing = std::vector<std::string>;

// Another puzzle for each `shift`: the same one with its digits renamed.
SavedGame GameNumber(int shift) {
  SavedGame saved = GameInPlay();
  const auto rename = [shift](DigitGrid& grid) {
    for (auto& column : grid) {
      for (auto& digit : column) {
        if (digit != 0) digit = (digit - 1 + shift) % 9 + 1;
      }
    }
  };
  rename(saved.Game.Given);
  rename(saved.Game.Solution);
  rename(saved.Game.Entry);
  saved.Game.Marks = {};
  return saved;
}

// As dealt: no entry and no mark.
SavedGame Untouched(SavedGame saved) {
  saved.Game.Entry = saved.Game.Given;
  saved.Game.Marks = {};
  return saved;
}

// Files written in one go share a clock tick; a later start tells them apart by these times.
void AgeFile(const std::filesystem::path& file, int minutesAgo) {
  std::filesystem::last_write_time(
      file, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
}

// A game is worth a file once the player has touched it: an entry, a mark or a hint asked.
TEST(KeptGamesTest, PlayedPastItsDealMeansAnEntryAMarkOrAHint) {
  GameSnapshot dealt = GameInPlay().Game;
  dealt.Entry = dealt.Given;
  dealt.Marks = {};
  dealt.HintsUsed = 0;
  EXPECT_FALSE(PlayedPastDeal(dealt));
  GameSnapshot entry = dealt;
  entry.Entry[2][0] = 4;
  GameSnapshot mark = dealt;
  mark.Marks[3][0] = 0b10;
  GameSnapshot hinted = dealt;
  hinted.HintsUsed = 1;
  for (const GameSnapshot* played : {&entry, &mark, &hinted}) EXPECT_TRUE(PlayedPastDeal(*played));
}

TEST(KeptGamesTest, KeepsFiveGamesAndANewOneTakesTheOldestsFile) {
  const TempFolder folder;
  KeptGames kept(folder.Path());
  for (int k = 0; k < 5; ++k) {
    const KeepResult result = kept.Keep(GameNumber(k));
    ASSERT_EQ(result.Outcome, KeepOutcome::Kept) << result.Error;
    EXPECT_EQ(result.File, folder / KeptGames::FileName(k + 1));
    AgeFile(result.File, 10 - k);
  }
  EXPECT_EQ(folder.Listing(), (Listing{"saved-game-1.txt", "saved-game-2.txt", "saved-game-3.txt",
                                       "saved-game-4.txt", "saved-game-5.txt"}));

  KeptGames next(folder.Path());
  EXPECT_TRUE(next.Open().empty());
  ASSERT_EQ(next.Games().size(), 5u);
  EXPECT_EQ(next.Games().front().Saved, GameNumber(4)) << "newest first";
  EXPECT_EQ(next.Games().back().Saved, GameNumber(0));

  EXPECT_EQ(next.Keep(Untouched(GameNumber(5))).Outcome, KeepOutcome::NotWorthKeeping);
  EXPECT_EQ(ReadBytes(folder / "saved-game-1.txt"), FormatSavedGame(GameNumber(0)));
  const KeepResult sixth = next.Keep(GameNumber(5));
  EXPECT_EQ(sixth.File, folder / "saved-game-1.txt") << "the oldest's";
  EXPECT_EQ(ReadBytes(sixth.File), FormatSavedGame(GameNumber(5)));
  EXPECT_EQ(folder.Listing().size(), 5u);
  EXPECT_EQ(next.Games().front().Saved, GameNumber(5));
  EXPECT_EQ(next.Games().back().Saved, GameNumber(1));
}

TEST(KeptGamesTest, AGameGoesOnSavingIntoItsOwnFileUntilANewDealOfItsPuzzle) {
  const TempFolder folder;
  KeptGames kept(folder.Path());
  EXPECT_EQ(kept.Keep(Untouched(GameInPlay())).Outcome, KeepOutcome::NotWorthKeeping);
  EXPECT_EQ(folder.Listing(), Listing{}) << "nobody played it";

  SavedGame game = GameInPlay();
  ASSERT_EQ(kept.Keep(game).File, folder / "saved-game-1.txt");
  game.Game.Entry[2][0] = 0;
  game.Game.ElapsedSeconds = 300;
  ASSERT_EQ(kept.Keep(game).File, folder / "saved-game-1.txt");
  // Even emptied by undo, a kept game is saved as it stands.
  ASSERT_EQ(kept.Keep(Untouched(game)).File, folder / "saved-game-1.txt");
  EXPECT_EQ(kept.FileOf(game.Game), folder / "saved-game-1.txt");

  kept.NewDeal(game.Game.Given);
  EXPECT_EQ(kept.Keep(Untouched(game)).Outcome, KeepOutcome::NotWorthKeeping);
  EXPECT_EQ(kept.Keep(game).File, folder / "saved-game-2.txt") << "a new game of the same puzzle";
  EXPECT_EQ(ReadBytes(folder / "saved-game-1.txt"), FormatSavedGame(Untouched(game)));
}

TEST(KeptGamesTest, AResumedGameSavesIntoTheFileItCameFrom) {
  const TempFolder folder;
  ASSERT_EQ(WriteSavedGameFile(folder / "saved-game-3.txt", GameNumber(1)), std::nullopt);
  ASSERT_EQ(WriteSavedGameFile(folder / "saved-game-7.txt", GameNumber(2)), std::nullopt);
  KeptGames kept(folder.Path());
  kept.Open();
  ASSERT_EQ(kept.Games().size(), 2u);
  SavedGame game = GameNumber(2);
  EXPECT_EQ(kept.FileOf(game.Game), std::nullopt) << "not on the board yet";
  kept.Resumed(folder / "saved-game-7.txt");
  game.Game.ElapsedSeconds = 999;
  EXPECT_EQ(kept.Keep(game).File, folder / "saved-game-7.txt");
  EXPECT_EQ(kept.Games().front().Saved, game);
  EXPECT_EQ(kept.Keep(GameNumber(4)).File, folder / "saved-game-1.txt") << "the first free name";
}

// The single file of earlier versions becomes a kept game of its own, with its time; a name a
// file holds already is never replaced.
TEST(KeptGamesTest, TheOlderSingleFileIsMovedInWithoutReplacingAnything) {
  const TempFolder folder;
  const std::string older = FormatSavedGame(GameNumber(3));
  WriteBytes(folder / "saved-game.txt", older);
  AgeFile(folder / "saved-game.txt", 60);
  WriteBytes(folder / "saved-game-1.txt", "not a game");
  KeptGames kept(folder.Path());
  const auto notes = kept.Open();
  ASSERT_EQ(notes.size(), 1u) << "the damaged saved-game-1.txt";
  EXPECT_EQ(folder.Listing(), (Listing{"saved-game-1.txt.bad", "saved-game-2.txt"}));
  EXPECT_EQ(ReadBytes(folder / "saved-game-2.txt"), older);
  ASSERT_EQ(kept.Games().size(), 1u);
  EXPECT_EQ(kept.Games()[0].Saved, GameNumber(3));
  const auto age = std::chrono::system_clock::now().time_since_epoch() -
                   std::chrono::seconds(kept.Games()[0].SavedAt.Seconds);
  EXPECT_GT(age, std::chrono::minutes(59)) << "moved, not written again";
}

TEST(KeptGamesTest, ANewerGridonsFilesAreNeitherReadNorReplaced) {
  const TempFolder folder;
  std::string newer = FormatSavedGame(GameInPlay());
  newer.replace(0, newer.find('\n'), "gridon-saved-game 3");
  WriteBytes(folder / "saved-game.txt", newer);
  WriteBytes(folder / "saved-game-1.txt", newer);
  for (int k = 0; k < 5; ++k) {
    ASSERT_EQ(WriteSavedGameFile(folder / KeptGames::FileName(k + 2), GameNumber(k)), std::nullopt);
    AgeFile(folder / KeptGames::FileName(k + 2), 10 - k);
  }
  KeptGames kept(folder.Path());
  const auto notes = kept.Open();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_NE(notes[0].find("is left as it is: it was saved by a newer Gridon"), std::string::npos)
      << notes[0];
  EXPECT_EQ(kept.Games().size(), 5u);
  EXPECT_EQ(kept.Keep(GameNumber(6)).File, folder / "saved-game-2.txt") << "the oldest of ours";
  EXPECT_EQ(ReadBytes(folder / "saved-game.txt"), newer);
  EXPECT_EQ(ReadBytes(folder / "saved-game-1.txt"), newer);
  EXPECT_EQ(folder.Listing().size(), 7u);
}

TEST(KeptGamesTest, NamesAGameByItsGivensTimeAndDate) {
  KeptGame game{"saved-game-1.txt", GameInPlay(), 0};
  game.Saved.Game.ElapsedSeconds = 3725;
  const std::string name = KeptGameName(game);
  EXPECT_TRUE(name.starts_with("30 clues, 1:02:05, 19")) << name;
  EXPECT_EQ(name.size(), std::string("30 clues, 1:02:05, 1970-01-01 00:00").size()) << name;
  // With its level, and solved when it was.
  const std::string graded = KeptGameName(game, Level::Fiendish);
  EXPECT_TRUE(graded.starts_with("Fiendish, 30 clues, 1:02:05, 19")) << graded;
  game.Saved.Game.Outcome = Verdict::Solved;
  const std::string solved = KeptGameName(game, Level::Fiendish);
  EXPECT_TRUE(solved.starts_with("Fiendish, 30 clues, 1:02:05 \u2014 solved, 19")) << solved;
  KeptGameLevels levels;
  EXPECT_EQ(levels.Of(game.Saved.Game),
            GradePuzzle(game.Saved.Game.Given, game.Saved.Game.Solution).Level);
}

// What the window offers follows what is kept and what is on the board.
TEST(KeptGamesTest, TheOfferFollowsWhatIsKeptAndWhatIsOnTheBoard) {
  const std::vector<KeptGame> two = {{"a.txt", GameNumber(1), 2}, {"b.txt", GameNumber(2), 1}};
  const std::vector<KeptGame> one = {{"a.txt", GameNumber(1), 2}};
  struct Case {
    const char* Name;
    const std::vector<KeptGame>* Games;
    std::optional<std::filesystem::path> OnBoard;
    bool InputOpen;
    bool Resumed;
    bool ResumeEnabled;
    std::vector<bool> Enabled;
    KeptGamesNote Note;
  };
  const std::vector<KeptGame> none;
  const Case cases[] = {
      {"nothing kept", &none, {}, true, false, false, {}, KeptGamesNote::None},
      {"before there is a board",
       &two,
       {},
       false,
       false,
       false,
       {false, false},
       KeptGamesNote::EarlierGamesKept},
      {"the last run's game waits",
       &two,
       {},
       true,
       false,
       true,
       {true, true},
       KeptGamesNote::LastGameWaits},
      // Resume Last Game brings back the newest game not on the board: here the older one.
      {"the newest resumed",
       &two,
       "a.txt",
       true,
       true,
       true,
       {false, true},
       KeptGamesNote::KeptGameBack},
      {"the newest is this run's game",
       &two,
       "a.txt",
       true,
       false,
       true,
       {false, true},
       KeptGamesNote::EarlierGamesKept},
      {"the only one is this run's game",
       &one,
       "a.txt",
       true,
       false,
       false,
       {false},
       KeptGamesNote::None},
      {"an older one resumed",
       &two,
       "b.txt",
       true,
       true,
       true,
       {true, false},
       KeptGamesNote::LastGameWaits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const KeptGamesOffer offer = OfferKeptGames(*c.Games, c.OnBoard, c.InputOpen, c.Resumed);
    EXPECT_EQ(offer.ResumeEnabled, c.ResumeEnabled);
    if (offer.ResumeEnabled) {
      ASSERT_LT(offer.ResumeIndex, c.Games->size());
      EXPECT_NE((*c.Games)[offer.ResumeIndex].File, c.OnBoard) << "the game on the board";
      EXPECT_EQ(offer.ResumeIndex, (*c.Games)[0].File == c.OnBoard ? 1u : 0u) << "the newest";
    }
    EXPECT_EQ(offer.Note, c.Note);
    std::vector<bool> enabled;
    for (const KeptGameItem& item : offer.Items) enabled.push_back(item.Enabled);
    EXPECT_EQ(enabled, c.Enabled);
  }
}

// Two games of one puzzle keep two files; the one that comes back by undo finds its own by
// what was last saved of it, and a whole step of a game (back to the last right board) keeps it
// in its file.
TEST(KeptGamesTest, AGameIsTiedToItsFileNotToItsPuzzle) {
  const TempFolder folder;
  KeptGames kept(folder.Path());
  const SavedGame older = GameInPlay();
  ASSERT_EQ(kept.Keep(older).File, folder / "saved-game-1.txt");
  kept.NewDeal(older.Game.Given);
  SavedGame fresh = Untouched(GameInPlay());
  fresh.Game.Entry[2][0] = 4;
  ASSERT_EQ(kept.Keep(fresh).File, folder / "saved-game-2.txt");
  kept.Resumed(folder / "saved-game-1.txt");
  EXPECT_EQ(kept.FileOf(older.Game), folder / "saved-game-1.txt");

  kept.GameRestored(fresh.Game);
  EXPECT_EQ(kept.FileOf(fresh.Game), folder / "saved-game-2.txt");
  fresh.Game.Entry[4][0] = 7;
  EXPECT_EQ(kept.Keep(fresh).File, folder / "saved-game-2.txt");
  EXPECT_EQ(ReadBytes(folder / "saved-game-1.txt"), FormatSavedGame(older));

  fresh.Game.Entry[4][0] = 0;
  kept.GameRestored(fresh.Game);
  EXPECT_EQ(kept.FileOf(fresh.Game), folder / "saved-game-2.txt") << "the same game, changed";
}

// Five games on disk, each older than the one after it.
void KeepFiveGames(const TempFolder& folder) {
  for (int k = 0; k < 5; ++k) {
    const auto file = folder / KeptGames::FileName(k + 1);
    ASSERT_EQ(WriteSavedGameFile(file, GameNumber(k)), std::nullopt);
    AgeFile(file, 10 - k);
  }
}

std::vector<SavedGame> GamesOnDisk(const TempFolder& folder) {
  KeptGames kept(folder.Path());
  kept.Open();
  std::vector<SavedGame> games;
  for (const KeptGame& game : kept.Games()) games.push_back(game.Saved);
  return games;
}

bool Holds(const std::vector<SavedGame>& games, const SavedGame& game) {
  return std::find(games.begin(), games.end(), game) != games.end();
}

// Two copies of the game on one folder with five kept games, each playing a game of its own and
// saving in turn: each keeps its own game, and the oldest kept games give way.
TEST(KeptGamesTest, TwoCopiesOnOneFolderEachKeepTheirOwnGame) {
  const TempFolder folder;
  KeepFiveGames(folder);
  KeptGames a(folder.Path());
  KeptGames b(folder.Path());
  a.Open();
  b.Open();
  SavedGame gameA = GameNumber(5);
  SavedGame gameB = GameNumber(6);
  for (int turn = 0; turn < 4; ++turn) {
    SCOPED_TRACE(turn);
    gameA.Game.ElapsedSeconds = 100 + turn;
    gameB.Game.ElapsedSeconds = 200 + turn;
    ASSERT_EQ(a.Keep(gameA).Outcome, KeepOutcome::Kept);
    ASSERT_EQ(b.Keep(gameB).Outcome, KeepOutcome::Kept);
  }
  const std::vector<SavedGame> games = GamesOnDisk(folder);
  EXPECT_EQ(games.size(), 5u);
  EXPECT_TRUE(Holds(games, gameA));
  EXPECT_TRUE(Holds(games, gameB));
  EXPECT_TRUE(Holds(games, GameNumber(4)) && Holds(games, GameNumber(3)) &&
              Holds(games, GameNumber(2)))
      << "the two oldest gave way";
  EXPECT_NE(a.FileOf(gameA.Game), b.FileOf(gameB.Game));
}

// A file another copy has written into since this copy last saved there is not written over:
// the game takes a file again, a resumed game as well.
TEST(KeptGamesTest, AFileAnotherCopyTookIsNeverWrittenOver) {
  const TempFolder folder;
  KeepFiveGames(folder);
  KeptGames kept(folder.Path());
  kept.Open();
  SavedGame game = GameNumber(5);
  const auto first = kept.Keep(game).File;
  ASSERT_EQ(first, folder / "saved-game-1.txt");
  ASSERT_EQ(WriteSavedGameFile(first, GameNumber(7)), std::nullopt) << "another copy's save";
  game.Game.ElapsedSeconds = 500;
  const KeepResult again = kept.Keep(game);
  ASSERT_EQ(again.Outcome, KeepOutcome::Kept);
  EXPECT_EQ(again.File, folder / "saved-game-2.txt") << "the oldest as the disk has it";
  EXPECT_EQ(ReadBytes(first), FormatSavedGame(GameNumber(7)));
  EXPECT_EQ(kept.FileOf(game.Game), again.File);

  kept.Resumed(folder / "saved-game-3.txt");
  SavedGame resumed = GameNumber(2);
  ASSERT_EQ(WriteSavedGameFile(folder / "saved-game-3.txt", GameNumber(8)), std::nullopt);
  resumed.Game.ElapsedSeconds = 700;
  EXPECT_EQ(kept.Keep(resumed).File, folder / "saved-game-4.txt");
  EXPECT_EQ(ReadBytes(folder / "saved-game-3.txt"), FormatSavedGame(GameNumber(8)));
}

// Copies saving at the same moments, many times over: every copy's game is on disk at the end.
TEST(KeptGamesTest, CopiesSavingAtOnceKeepEveryGame) {
  const TempFolder folder;
  KeepFiveGames(folder);
  constexpr int kCopies = 3;
  constexpr int kSaves = 30;
  std::vector<SavedGame> last(kCopies);
  std::vector<std::thread> copies;
  for (int copy = 0; copy < kCopies; ++copy) {
    copies.emplace_back([&folder, &last, copy] {
      KeptGames kept(folder.Path());
      kept.Open();
      SavedGame game = GameNumber(5 + copy);
      for (int save = 0; save < kSaves; ++save) {
        game.Game.ElapsedSeconds = save;
        const KeepResult result = kept.Keep(game);
        ASSERT_EQ(result.Outcome, KeepOutcome::Kept) << result.Error;
      }
      last[copy] = game;
    });
  }
  for (std::thread& copy : copies) copy.join();
  const std::vector<SavedGame> games = GamesOnDisk(folder);
  EXPECT_EQ(games.size(), 5u);
  for (const SavedGame& game : last) EXPECT_TRUE(Holds(games, game));
}

// A file time past 2262 no longer fits a count of nanoseconds: such a game is the newest, named
// with its own year, and never the first to give way.
TEST(KeptGamesTest, AFileDatedAfter2262IsTheNewest) {
  const TempFolder folder;
  KeepFiveGames(folder);
  constexpr std::int64_t kYear2300 = 10'413'792'000;
  const timespec times[2] = {{kYear2300, 0}, {kYear2300, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (folder / "saved-game-1.txt").c_str(), times, 0), 0);
  KeptGames kept(folder.Path());
  kept.Open();
  ASSERT_EQ(kept.Games().size(), 5u);
  EXPECT_EQ(kept.Games().front().File, folder / "saved-game-1.txt");
  EXPECT_EQ(kept.Games().front().SavedAt.Seconds, kYear2300);
  EXPECT_NE(KeptGameName(kept.Games().front()).find(", 2300-01-0"), std::string::npos)
      << KeptGameName(kept.Games().front());
  EXPECT_EQ(kept.Keep(GameNumber(5)).File, folder / "saved-game-2.txt");
  EXPECT_EQ(ReadBytes(folder / "saved-game-1.txt"), FormatSavedGame(GameNumber(0)));
}

// As a user: a folder closed to the player is said to be unreadable as a whole, instead of a
// complaint about a file in it that does not exist.
TEST(KeptGamesTest, AnUnreadableFolderIsSaidOnce) {
  if (testing::PermissionsAreOverridden()) GTEST_SKIP() << "folder permissions are overridden";
  const TempFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directory(data);
  ASSERT_EQ(WriteSavedGameFile(data / "saved-game-1.txt", GameNumber(1)), std::nullopt);
  for (const auto perms : {std::filesystem::perms::none, std::filesystem::perms::owner_write,
                           std::filesystem::perms::owner_exec}) {
    std::filesystem::permissions(data, perms);
    KeptGames kept(data);
    const std::vector<std::string> notes = kept.Open();
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    const std::string said = "The kept games in " + data.string() + " could not be read: ";
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with(said)) << notes[0];
    EXPECT_EQ(kept.FolderFault(), notes[0]);
    EXPECT_TRUE(kept.Games().empty());
  }
  EXPECT_EQ(TempFolder::ListingOf(data), Listing{"saved-game-1.txt"}) << "nothing set aside";
  KeptGames readable(data);
  EXPECT_TRUE(readable.Open().empty());
  EXPECT_EQ(readable.FolderFault(), "");
}

// A copy that holds the folder's lock too long (stopped, say) makes the others give up in time.
TEST(KeptGamesTest, TheFolderLockIsTakenInTurnAndWaitedForOnlySoLong) {
  const TempFolder folder;
  {
    const FolderLock held(folder.Path());
    ASSERT_FALSE(held.TimedOut());
    const FolderLock other(folder.Path(), std::chrono::milliseconds(50));
    EXPECT_TRUE(other.TimedOut());
    EXPECT_NE(other.Busy().find(folder.Path().string()), std::string::npos);
  }
  const FolderLock after(folder.Path(), std::chrono::milliseconds(50));
  EXPECT_FALSE(after.TimedOut());
}

}  // namespace
}  // namespace gridon
