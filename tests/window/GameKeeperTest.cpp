// Tests of the kept game's saving rules on its own: a save never writes half a change while a
// handler runs, nor a game before there is one, and a close saves what changed since.
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "library/LibraryFixture.h"
#include "player/PlayerFixture.h"
#include "player/SavedGame.h"
#include "support/BoardHolder.h"
#include "support/RecordingWindow.h"
#include "support/TempFolder.h"
#include "window/GameKeeper.h"

namespace gridon::testing {
namespace {

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class GameKeeperTest : public ::testing::Test {
 protected:
  GameKeeperTest() { keeper_.KeepGamesIn(saves_.Path()); }

  // One change the tools count, as a handler makes it, and what runs after every handler.
  void Change() {
    ASSERT_TRUE(tools_.PutGame(GameInPlay().Game));
    keeper_.FollowChanges();
  }
  QTimer* SaveTimer() { return owner_.findChild<QTimer*>(QStringLiteral("SaveTimer")); }
  bool Saved() const {
    const auto file = keeper_.SavedGamePath();
    return !file.empty() && std::filesystem::exists(file);
  }

  GameState state_;
  RecordingWindow window_{state_};
  BoardHolder holder_{state_, window_};
  PlayerTools tools_{state_, window_, holder_};
  bool inputOpen_ = true;
  bool handlerRunning_ = false;
  QObject owner_;
  GameKeeper keeper_{&owner_, tools_, holder_,
                     KeptWindow{[this] { return inputOpen_; },
                                [this] { return handlerRunning_; },
                                [] { return 30; },
                                {},
                                {},
                                {}}};
  TempFolder saves_;
};

TEST_F(GameKeeperTest, ASaveDueWhileAHandlerRunsWaitsForItToEnd) {
  Change();
  ASSERT_NE(SaveTimer(), nullptr);
  EXPECT_TRUE(SaveTimer()->isActive());
  EXPECT_EQ(SaveTimer()->interval(), 3000);

  handlerRunning_ = true;
  keeper_.SaveAtClose();
  EXPECT_FALSE(Saved()) << "the board may hold half a change";
  EXPECT_TRUE(SaveTimer()->isActive());
  EXPECT_LT(SaveTimer()->interval(), 3000) << "tried again soon";

  handlerRunning_ = false;
  QTRY_VERIFY_WITH_TIMEOUT(Saved(), 2000);
  EXPECT_FALSE(SaveTimer()->isActive());
}

// The handler that a close interrupted goes on changing the game, then the event loop ends
// before any timer fires: the program saves once more on its way out.
TEST_F(GameKeeperTest, ASavePutOffByTheCloseIsMadeOnTheWayOut) {
  Change();
  handlerRunning_ = true;
  keeper_.SaveAtClose();
  tools_.ToggleMark(5);
  keeper_.FollowChanges();
  handlerRunning_ = false;
  keeper_.SaveBeforeExit();
  ASSERT_TRUE(Saved());
  const SavedGameRead read = ParseSavedGame(FileText(keeper_.SavedGamePath()));
  ASSERT_TRUE(read.Game) << read.Error;
  EXPECT_EQ(read.Game->Game, holder_.CurrentGame());
}

TEST_F(GameKeeperTest, NothingIsWrittenBeforeThereIsAGame) {
  inputOpen_ = false;
  Change();
  keeper_.SaveAtClose();
  EXPECT_FALSE(Saved());
  EXPECT_FALSE(SaveTimer()->isActive());
}

// The close writes what changed since the last save, the game's clock included, and only then.
TEST_F(GameKeeperTest, ACloseSavesWhatChangedSinceAndIsReadBackWithItsDifficulty) {
  keeper_.SaveAtClose();
  EXPECT_FALSE(Saved()) << "untouched";

  Change();
  keeper_.SaveAtClose();
  ASSERT_TRUE(Saved());
  WriteBytes(keeper_.SavedGamePath(), "stale");
  keeper_.SaveAtClose();
  EXPECT_EQ(FileText(keeper_.SavedGamePath()), "stale") << "nothing changed since";
  tools_.ToggleMark(7);
  keeper_.SaveAtClose();
  EXPECT_NE(FileText(keeper_.SavedGamePath()), "stale") << "a mark since";

  GameKeeper next(&owner_, tools_, holder_, KeptWindow{});
  EXPECT_FALSE(next.OpenKeptGames()) << "no folder to look in";
  next.KeepGamesIn(saves_.Path());
  ASSERT_TRUE(next.OpenKeptGames());
  ASSERT_EQ(next.Games().size(), 1u);
  EXPECT_EQ(next.Games()[0].Saved.Difficulty, 30);
  EXPECT_EQ(next.Games()[0].Saved.Game.Given, GameInPlay().Game.Given);
}

}  // namespace
}  // namespace gridon::testing
