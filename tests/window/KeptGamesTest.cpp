// Tests of the kept games in the game window: the last games each in a file of their own, never
// given up for a game nobody played, found again from the File menu.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "library/LibraryFixture.h"
#include "player/PlayerFixture.h"
#include "player/SavedGame.h"
#include "support/FixedClock.h"
#include "support/Permissions.h"
#include "support/TempFolder.h"
#include "window/Display.h"
#include "window/FixtureProgramFolder.h"

namespace gridon {
namespace {

using testing::FixedClock;
using testing::FixtureProgramFolder;
using testing::GameInPlay;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Every sound saved game among the folder's files, whatever their names.
std::vector<SavedGame> GamesIn(const std::filesystem::path& folder) {
  std::vector<SavedGame> games;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    SavedGameRead read = ParseSavedGame(ReadBytes(entry.path()));
    if (read.Game) games.push_back(*read.Game);
  }
  return games;
}

bool Holds(const std::vector<SavedGame>& games, const GameSnapshot& game) {
  for (const SavedGame& saved : games) {
    if (saved.Game.Given == game.Given && saved.Game.Entry == game.Entry) return true;
  }
  return false;
}

// One run of the game on the fixture library, keeping its games in one folder.
class GameRun {
 public:
  explicit GameRun(const std::filesystem::path& saves) {
    display_.KeepGamesIn(saves);
    const LoadResult result = display_.Load();
    EXPECT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
  }

  Display& Window() { return display_; }
  template <typename Control>
  Control* Find(const QString& name) {
    return display_.findChild<Control*>(name);
  }
  QAction* Action(const char* name) { return Find<QAction>(QString::fromUtf8(name)); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Find<QLineEdit>(QStringLiteral("MyFocus")), key, modifiers);
  }
  void PressContinue() { Find<QPushButton>(QStringLiteral("Continue"))->click(); }
  // With the arrow keys, which act under the notice too, to the first empty cell; then a digit.
  void WriteADigit(Qt::Key digit = Qt::Key_1) {
    const GameState& state = display_.State();
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x) {
        if (state.Entry[x][y] != 0) continue;
        while (state.CursorX > x) Key(Qt::Key_Left);
        while (state.CursorX < x) Key(Qt::Key_Right);
        while (state.CursorY > y) Key(Qt::Key_Up);
        while (state.CursorY < y) Key(Qt::Key_Down);
        Key(digit);
        return;
      }
    }
    ADD_FAILURE() << "no empty cell";
  }
  // Whatever the save timer waits for is made now.
  void LetTheSaveTimerFire() {
    auto* timer = display_.findChild<QTimer*>(QStringLiteral("SaveTimer"));
    ASSERT_NE(timer, nullptr);
    if (timer->isActive()) timer->start(0);
    QTest::qWait(10);
  }
  GameSnapshot Game() { return display_.CurrentGame(); }
  QString PanelText() { return Find<QLabel>(QStringLiteral("Label2"))->text(); }

 private:
  FixedClock clock_;
  Display display_{clock_, FixtureProgramFolder()};
};

// A game with a digit written, kept at the close of its run.
GameSnapshot KeepAPlayedGame(const TempFolder& saves) {
  GameRun run(saves.Path());
  run.PressContinue();
  run.Action("New")->trigger();
  run.WriteADigit(Qt::Key_2);
  const GameSnapshot kept = run.Game();
  run.Window().close();
  return kept;
}

TEST(KeptGamesTest, ADigitTypedUnderTheNoticeCostsNoKeptGame) {
  const TempFolder saves;
  const GameSnapshot kept = KeepAPlayedGame(saves);
  ASSERT_TRUE(Holds(GamesIn(saves.Path()), kept));

  GameRun next(saves.Path());
  next.WriteADigit();
  const GameSnapshot typed = next.Game();
  next.LetTheSaveTimerFire();
  next.Window().close();
  const auto games = GamesIn(saves.Path());
  EXPECT_TRUE(Holds(games, kept)) << "the last run's game is still kept";
  EXPECT_TRUE(Holds(games, typed)) << "and so is the game the digit went into";
}

TEST(KeptGamesTest, APuzzleFromTheCommandLineLeftUntouchedReplacesNoKeptGame) {
  const TempFolder saves;
  const GameSnapshot kept = KeepAPlayedGame(saves);

  GameRun next(saves.Path());
  const SavedGame other = GameInPlay();
  ASSERT_TRUE(next.Window().PlayPuzzle(other.Game.Given, other.Game.Solution));
  next.PressContinue();
  next.LetTheSaveTimerFire();
  next.Window().close();
  const auto games = GamesIn(saves.Path());
  ASSERT_EQ(games.size(), 1u);
  EXPECT_TRUE(Holds(games, kept));
}

// A digit, then a new deal before the save timer fires: the game that leaves the board is saved
// as it left, and the new deal replaces nothing.
TEST(KeptGamesTest, AGameLeavingTheBoardIsSavedAsItLeft) {
  const TempFolder saves;
  GameRun run(saves.Path());
  run.PressContinue();
  run.WriteADigit();
  run.WriteADigit(Qt::Key_7);
  const GameSnapshot played = run.Game();
  run.Action("New")->trigger();
  const auto games = GamesIn(saves.Path());
  ASSERT_EQ(games.size(), 1u);
  EXPECT_TRUE(Holds(games, played));
  run.LetTheSaveTimerFire();
  run.Window().close();
  EXPECT_EQ(GamesIn(saves.Path()).size(), 1u);
}

// Play that never pauses for the timer's length is saved all the same: the timer runs from the
// first change not yet saved and is not put back by the changes after it.
TEST(KeptGamesTest, TheSaveTimerRunsFromTheFirstUnsavedChange) {
  const TempFolder saves;
  GameRun run(saves.Path());
  run.PressContinue();
  auto* timer = run.Window().findChild<QTimer*>(QStringLiteral("SaveTimer"));
  ASSERT_NE(timer, nullptr);
  run.WriteADigit();
  ASSERT_TRUE(timer->isActive());
  QTest::qWait(1000);
  run.WriteADigit();
  ASSERT_TRUE(timer->isActive());
  EXPECT_LE(timer->remainingTime(), 2500) << "not started again by the second digit";
}

// Killed saves leave "<file>.XXXXXX" behind; the next start removes those, and nothing else.
TEST(KeptGamesTest, StartUpRemovesTheTemporaryFilesOfKilledSavesOnly) {
  const TempFolder saves;
  const std::string game = FormatSavedGame(GameInPlay());
  for (const char* name : {"saved-game.txt.a1B2c3", "saved-game-2.txt.ZZ9yx0"}) {
    WriteBytes(saves / name, game.substr(0, 100));
  }
  for (const char* name : {"saved-game.txt.notours", "saved-game.txt.ab-123", "notes.txt.a1B2c3",
                           "saved-game-02.txt.a1B2c3", "saved-game.txt.bad"}) {
    WriteBytes(saves / name, "the player's own");
  }
  GameRun run(saves.Path());
  EXPECT_EQ(saves.Listing(),
            (std::vector<std::string>{"notes.txt.a1B2c3", "saved-game-02.txt.a1B2c3",
                                      "saved-game.txt.ab-123", "saved-game.txt.bad",
                                      "saved-game.txt.notours"}));
}

// A close saves once: the save the close made is not made again on the way out.
TEST(KeptGamesTest, ClosingSavesOnce) {
  const TempFolder saves;
  GameRun run(saves.Path());
  run.PressContinue();
  run.WriteADigit();
  run.Window().close();
  const std::filesystem::path file = run.Window().SavedGamePath();
  struct stat first {};
  ASSERT_EQ(::stat(file.c_str(), &first), 0);
  run.Window().SaveBeforeExit();
  struct stat second {};
  ASSERT_EQ(::stat(file.c_str(), &second), 0);
  EXPECT_EQ(first.st_ino, second.st_ino) << "written again through a new temporary file";
}

// A folder that cannot be written: the window says so, once, beside the clock, with the reason.
TEST(KeptGamesTest, AFailedSaveShowsNotSavedInTheWindowWithItsReason) {
  const TempFolder saves;
  // A file where the folder should be: no save can succeed, not even as root.
  WriteBytes(saves / "blocked", "a file");
  GameRun run(saves / "blocked");
  run.PressContinue();
  run.WriteADigit();
  ::testing::internal::CaptureStderr();
  run.LetTheSaveTimerFire();
  auto* status = run.Find<QLabel>(QStringLiteral("SaveStatus"));
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(status->text(), "not saved");
  EXPECT_NE(status->toolTip().indexOf(QStringLiteral("blocked")), -1)
      << status->toolTip().toStdString();
  EXPECT_EQ(status->accessibleDescription(), status->toolTip());
  // Beside the level, never over it.
  const auto* level = run.Find<QLabel>(QStringLiteral("GameLevel"));
  ASSERT_TRUE(level->isVisible());
  EXPECT_LT(status->geometry().right(), level->geometry().left());
  run.WriteADigit();
  run.LetTheSaveTimerFire();
  run.Window().close();
  run.Window().SaveBeforeExit();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

  // Once saving works again, the corner is as before.
  std::filesystem::remove(saves / "blocked");
  GameRun next(saves / "blocked");
  next.PressContinue();
  next.WriteADigit();
  next.LetTheSaveTimerFire();
  EXPECT_FALSE(next.Find<QLabel>(QStringLiteral("SaveStatus"))->isVisible());
}

// A newer Gridon's kept game is no damaged file: it stays where it is, byte for byte.
TEST(KeptGamesTest, AGameANewerGridonKeptIsLeftAsItIs) {
  const TempFolder saves;
  std::string newer = FormatSavedGame(GameInPlay());
  newer.replace(0, newer.find('\n'), "gridon-saved-game 3");
  newer += "hints 3\n";
  WriteBytes(saves / "saved-game.txt", newer);
  {
    GameRun run(saves.Path());
    run.PressContinue();
    run.WriteADigit();
    run.Window().close();
  }
  EXPECT_EQ(ReadBytes(saves / "saved-game.txt"), newer);
  EXPECT_FALSE(std::filesystem::exists(saves / "saved-game.txt.bad"));
  EXPECT_EQ(GamesIn(saves.Path()).size(), 1u) << "this run's game beside it";
}

// Resumed while the notice shows, the game's notice no longer says it waits to be resumed.
TEST(KeptGamesTest, TheNoticeFollowsWhatIsKept) {
  const TempFolder saves;
  KeepAPlayedGame(saves);
  GameRun run(saves.Path());
  const QString waiting = run.PanelText();
  ASSERT_NE(waiting.indexOf(QStringLiteral("Resume Last Game")), -1);
  run.Action("Resume")->trigger();
  EXPECT_EQ(run.PanelText().indexOf(QStringLiteral("Resume Last Game")), -1)
      << run.PanelText().toStdString();
  run.Action("New")->trigger();
  EXPECT_EQ(run.PanelText().toStdString(), waiting.toStdString())
      << "the game left the board: it waits again";
  // A digit in the new game: once saved, it is the newest kept game, and on the board.
  run.WriteADigit();
  run.LetTheSaveTimerFire();
  EXPECT_TRUE(run.Action("Resume")->isEnabled()) << "the older game, not on the board";
  EXPECT_NE(run.PanelText().indexOf(QStringLiteral("Recent Games")), -1)
      << run.PanelText().toStdString();
}

// Two runs, two games: both offered, newest first, and either comes back as it was left.
TEST(KeptGamesTest, RecentGamesListsTheKeptGamesNewestFirstAndBringsEitherBack) {
  const TempFolder saves;
  const GameSnapshot older = KeepAPlayedGame(saves);
  for (const auto& entry : std::filesystem::directory_iterator(saves.Path())) {
    std::filesystem::last_write_time(
        entry.path(), std::filesystem::last_write_time(entry.path()) - std::chrono::minutes(5));
  }
  GameSnapshot newer;
  {
    GameRun run(saves.Path());
    run.PressContinue();
    run.Action("NewClues28")->trigger();
    run.WriteADigit(Qt::Key_3);
    newer = run.Game();
    run.Window().close();
  }
  GameRun run(saves.Path());
  ASSERT_NE(run.Action("RecentGame1"), nullptr);
  EXPECT_TRUE(run.Action("RecentGame1")->isVisible());
  EXPECT_TRUE(run.Action("RecentGame2")->isVisible());
  EXPECT_FALSE(run.Action("RecentGame3")->isVisible());
  // By level first: "Easy, 28 clues, 0:00, 2026-12-15 20:15".
  EXPECT_TRUE(run.Action("RecentGame1")->text().contains(QStringLiteral(", 28 clues, 0:00, ")))
      << run.Action("RecentGame1")->text().toStdString();
  EXPECT_TRUE(run.Action("RecentGame2")->text().contains(QStringLiteral(", 36 clues, 0:00, ")));

  run.Action("RecentGame2")->trigger();
  EXPECT_EQ(run.Game().Entry, older.Entry);
  EXPECT_FALSE(run.Action("RecentGame2")->isEnabled()) << "on the board";
  EXPECT_TRUE(run.Action("Resume")->isEnabled()) << "the newest still waits";
  run.Action("Resume")->trigger();
  EXPECT_EQ(run.Game().Entry, newer.Entry);
  EXPECT_TRUE(run.Action("NewClues28")->isChecked());
  EXPECT_TRUE(run.Action("Resume")->isEnabled()) << "the older one, not on the board";
  EXPECT_TRUE(run.Action("RecentGame2")->isEnabled());
  run.Action("Resume")->trigger();
  EXPECT_EQ(run.Game().Entry, older.Entry);
}

// Five kept games, each in its file, older the lower its number.
std::vector<SavedGame> KeepFiveGames(const TempFolder& saves) {
  std::vector<SavedGame> games;
  for (int k = 0; k < 5; ++k) {
    SavedGame game = GameInPlay();
    game.Game.ElapsedSeconds = 100 + k;
    const auto file = saves / ("saved-game-" + std::to_string(k + 1) + ".txt");
    WriteBytes(file, FormatSavedGame(game));
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10 - k));
    games.push_back(game);
  }
  return games;
}

// With five games kept, a hint asked and a digit typed under the start-up notice cost none of
// them, and the hint is not counted as play.
TEST(KeptGamesTest, KeysUnderTheNoticeCostNoneOfFiveKeptGames) {
  const TempFolder saves;
  const std::vector<SavedGame> five = KeepFiveGames(saves);
  GameRun run(saves.Path());
  run.Key(Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(run.Game().HintsUsed, 0) << "only looked at";
  run.WriteADigit();
  run.LetTheSaveTimerFire();
  run.Window().close();
  run.Window().SaveBeforeExit();
  const std::vector<SavedGame> games = GamesIn(saves.Path());
  EXPECT_EQ(games.size(), 5u);
  for (const SavedGame& game : five) EXPECT_TRUE(Holds(games, game.Game));
}

// Entering a puzzle saves the game it replaces first, as a new deal does: its last digit too.
TEST(KeptGamesTest, EnterPuzzleSavesTheOutgoingGameFirst) {
  const TempFolder saves;
  GameRun run(saves.Path());
  run.PressContinue();
  run.WriteADigit(Qt::Key_3);
  run.LetTheSaveTimerFire();
  run.WriteADigit(Qt::Key_4);
  const GameSnapshot twoDigits = run.Game();
  run.Action("EnterPuzzle")->trigger();
  EXPECT_TRUE(Holds(GamesIn(saves.Path()), twoDigits));
}

// While a puzzle is being entered there is nothing to hint from: Hint and Back to Last Right
// Board are greyed out, say why, and Ctrl+H counts no hint.
TEST(KeptGamesTest, HintAndBackToTheLastRightBoardWaitUntilTheEnteredPuzzleStarts) {
  const TempFolder saves;
  GameRun run(saves.Path());
  run.PressContinue();
  QAction* hint = run.Action("Hint");
  QAction* back = run.Action("BackToLastRightBoard");
  ASSERT_TRUE(hint->isEnabled());
  run.Action("EnterPuzzle")->trigger();
  for (QAction* item : {hint, back}) {
    EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_NE(item->toolTip().indexOf(QStringLiteral("being entered")), -1)
        << item->toolTip().toStdString();
  }
  run.Key(Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(run.Game().HintsUsed, 0);
  run.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(hint->isEnabled()) << "back in the game";
  EXPECT_TRUE(back->isEnabled());
}

// "not saved" stands left of the level, never over it.
TEST(KeptGamesTest, NotSavedStandsBesideTheLevel) {
  const TempFolder saves;
  WriteBytes(saves / "blocked", "a file");
  GameRun run(saves / "blocked");
  run.Window().show();
  auto* level = run.Find<QLabel>(QStringLiteral("GameLevel"));
  ASSERT_NE(level, nullptr);
  QTRY_VERIFY(level->isVisible() && !level->text().isEmpty());
  run.PressContinue();
  ::testing::internal::CaptureStderr();
  run.WriteADigit();
  run.LetTheSaveTimerFire();
  ::testing::internal::GetCapturedStderr();
  auto* status = run.Find<QLabel>(QStringLiteral("SaveStatus"));
  ASSERT_TRUE(status->isVisible());
  EXPECT_FALSE(status->geometry().intersects(level->geometry()))
      << "not saved at " << status->x() << "+" << status->width() << ", the level at "
      << level->x();
  EXPECT_GE(status->x(), 0);
}

// As a user: a data folder closed to the player is said in the window, with the reason.
TEST(KeptGamesTest, AnUnreadableDataFolderIsShownInTheWindow) {
  if (testing::PermissionsAreOverridden()) GTEST_SKIP() << "folder permissions are overridden";
  const TempFolder saves;
  std::filesystem::permissions(saves.Path(), std::filesystem::perms::none);
  ::testing::internal::CaptureStderr();
  GameRun run(saves.Path());
  const std::string said = ::testing::internal::GetCapturedStderr();
  std::filesystem::permissions(saves.Path(), std::filesystem::perms::owner_all);
  auto* status = run.Find<QLabel>(QStringLiteral("SaveStatus"));
  EXPECT_FALSE(status->isHidden());
  EXPECT_NE(status->toolTip().indexOf(QStringLiteral("could not be read")), -1)
      << status->toolTip().toStdString();
  EXPECT_NE(said.find("The kept games in"), std::string::npos) << said;
  EXPECT_EQ(said.find("saved-game.txt"), std::string::npos) << said;
}

// Two games of one puzzle: the older one resumed, then undone back to the fresh one, which goes
// on saving into its own file, never over the older game's.
TEST(KeptGamesTest, UndoAfterResumingNeverWritesOverAnotherGameOfThePuzzle) {
  const TempFolder saves;
  GameRun run(saves.Path());
  run.PressContinue();
  run.WriteADigit(Qt::Key_1);
  run.WriteADigit(Qt::Key_2);
  run.LetTheSaveTimerFire();
  const GameSnapshot older = run.Game();
  run.Key(Qt::Key_C, Qt::ControlModifier);
  run.Key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(run.Game().Given, older.Given);
  ASSERT_NE(run.Game().Entry, older.Entry) << "the same puzzle, fresh";
  run.WriteADigit(Qt::Key_3);
  run.LetTheSaveTimerFire();
  const GameSnapshot fresh = run.Game();
  // Recent Games lists the fresh game first (it is on the board), the older one second.
  run.Action("RecentGame2")->trigger();
  ASSERT_EQ(run.Game().Entry, older.Entry);
  run.Key(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(run.Game().Entry, fresh.Entry);
  run.WriteADigit(Qt::Key_4);
  const GameSnapshot freshLater = run.Game();
  run.LetTheSaveTimerFire();
  run.Window().close();
  const std::vector<SavedGame> games = GamesIn(saves.Path());
  EXPECT_EQ(games.size(), 2u);
  EXPECT_TRUE(Holds(games, older)) << "the resumed game is still kept";
  EXPECT_TRUE(Holds(games, freshLater));
}

}  // namespace
}  // namespace gridon
