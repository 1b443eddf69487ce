// Tests of File > Enter Puzzle and Start Puzzle in the game window: a puzzle typed by hand,
// started when it has one solution and refused with its reason otherwise.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Geometry.h"
#include "player/PlayerFixture.h"
#include "player/SavedGameFile.h"
#include "support/FixedClock.h"
#include "support/TempFolder.h"
#include "window/ComfortWindowTest.h"
#include "window/FixtureProgramFolder.h"

namespace gridon {
namespace {

using ComfortViewTest = testing::ComfortWindowTest;

class EnterPuzzleTest : public ComfortViewTest {
 protected:
  void SetUp() override { StartUp(); }
  // Types `rows` (81 characters row by row, "." empty) on the board, clicking each cell.
  void TypeRows(std::string_view rows) {
    // Cell k lies in column k % 9 and row k / 9: k = 17 is column 8 of row 1. `rows` must hold at
    // least 81 characters.
    for (int k = 0; k < 81; ++k) {
      if (rows[static_cast<std::size_t>(k)] == '.') continue;
      // The point lies 20 pixels in from the cell's left and top edges, the same offset the other
      // window tests use for a cell's centre.
      const QPoint centre(CellEdge(k % 9) + 20, CellEdge(k / 9) + 20);
      // The click goes to the window handle at the point mapped from the board view into the
      // window, so it reaches the view as a real click does and moves the cursor there before the
      // digit key is sent.
      QTest::mouseClick(display_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        View()->mapTo(display_.get(), centre));
      // The character's distance from '0' picks the key: '7' gives Qt::Key_0 + 7, which is
      // Qt::Key_7.
      Key(static_cast<Qt::Key>(Qt::Key_0 + (rows[static_cast<std::size_t>(k)] - '0')));
    }
  }
  // Null while no box named StartRefused is open.
  QMessageBox* Refusal() const { return Find<QMessageBox>("StartRefused"); }
};

TEST_F(EnterPuzzleTest, AnEnteredPuzzleWithOneSolutionStartsWithItsDigitsAsClues) {
  // Kept so that the undo chain at the end can be checked to lead back to this deal's givens and
  // entries.
  const GameSnapshot before = display_->CurrentGame();
  EXPECT_FALSE(Action("StartPuzzle")->isEnabled()) << "a dealt game is no puzzle being entered";
  Action("EnterPuzzle")->trigger();
  // A reference, so every later check reads the live state after each action.
  const GameState& state = display_->State();
  EXPECT_EQ(state.Entry, DigitGrid{});
  EXPECT_EQ(state.Given, DigitGrid{});
  EXPECT_TRUE(state.Playing);
  EXPECT_TRUE(Action("StartPuzzle")->isEnabled());

  TypeRows(testing::kPuzzleRows);
  EXPECT_EQ(state.Entry, testing::GridOfRows(testing::kPuzzleRows));
  EXPECT_EQ(state.Given, DigitGrid{}) << "entries until the puzzle starts";
  // Entries become givens only here; until then Given stays empty, as checked above.
  Action("StartPuzzle")->trigger();
  EXPECT_EQ(Refusal(), nullptr);
  EXPECT_EQ(state.Given, testing::GridOfRows(testing::kPuzzleRows));
  EXPECT_EQ(state.Entry, state.Given);
  EXPECT_EQ(state.Solution, testing::GridOfRows(testing::kSolutionRows));
  EXPECT_TRUE(state.Playing);
  EXPECT_FALSE(Action("StartPuzzle")->isEnabled());
  // Drawn as clues: grey under black digits.
  EXPECT_EQ(display_->SurfaceImage().pixelColor(CellEdge(0) + 7, CellEdge(0) + 7),
            QColor(223, 223, 223));

  // Undo takes back the start, then the entries one by one, then the empty board.
  Action("Undo")->trigger();
  EXPECT_EQ(state.Given, DigitGrid{});
  // Undo repeats until the dealt givens are back. The assertion stops the loop if Undo runs out
  // first, where the loop would otherwise never end.
  while (!(display_->CurrentGame().Given == before.Given)) {
    ASSERT_TRUE(Action("Undo")->isEnabled());
    Action("Undo")->trigger();
  }
  EXPECT_EQ(display_->CurrentGame().Entry, before.Entry);
}

TEST_F(EnterPuzzleTest, APuzzleThatCannotStartSaysWhyAndStaysAsEntered) {
  std::string noSolution(81, '.');
  noSolution.replace(0, 8, "12345678");
  // Index 17 is row 1, column 8: the one column row 0 leaves for its 9, and in the same box. No
  // digit fits that cell of row 0, yet no two digits clash.
  noSolution[17] = '9';  // the last cell of row 1 holds the 9 that row 0 needs in its column
  std::string clash(81, '.');
  // Cells 0 and 5 are both in row 0.
  clash[0] = clash[5] = '5';
  std::string many(81, '.');
  // Three clues in row 0 leave many completions.
  many.replace(0, 3, "123");
  const struct {
    std::string rows;
    const char* says;
  } cases[] = {
      {clash, "clash"},
      {noSolution, "no solution"},
      {many, "more than one solution"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    Action("EnterPuzzle")->trigger();
    TypeRows(c.rows);
    // Saved so that the refusal can be checked to leave the typed entries as they were.
    const DigitGrid entered = display_->State().Entry;
    Action("StartPuzzle")->trigger();
    QMessageBox* box = Refusal();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->text().toStdString().find(c.says), std::string::npos)
        << box->text().toStdString();
    box->close();
    // Lets the close take effect before the state is read and before the next case triggers Enter
    // Puzzle.
    QApplication::processEvents();
    EXPECT_EQ(display_->State().Entry, entered);
    EXPECT_EQ(display_->State().Given, DigitGrid{});
    EXPECT_TRUE(Action("StartPuzzle")->isEnabled()) << "still entering";
  }
  // Nothing entered at all.
  Action("EnterPuzzle")->trigger();
  // An empty board has its own reason for refusal, checked below.
  Action("StartPuzzle")->trigger();
  ASSERT_NE(Refusal(), nullptr);
  EXPECT_NE(Refusal()->text().toStdString().find("no givens"), std::string::npos);
  Refusal()->close();
  QApplication::processEvents();
}

TEST(EnterPuzzleKeepingTest, APuzzleBeingEnteredIsNeverKeptInPlaceOfTheLastGame) {
  testing::FixedClock clock;
  testing::TempFolder data;
  Display display(clock, testing::FixtureProgramFolder());
  display.KeepGamesIn(data.Path());
  ASSERT_EQ(display.Load().Outcome, LoadOutcome::Running);
  // File > New deals a game; only a move past that deal gets it kept.
  display.findChild<QAction*>(QStringLiteral("New"))->trigger();
  // Only a game played past its deal is kept: a digit in the first open cell.
  auto* myFocus = display.findChild<QLineEdit*>(QStringLiteral("MyFocus"));
  const GameState& state = display.State();
  // Scans row by row for the first cell with no entry; (-1, -1) means the board is full.
  const auto openCell = [&] {
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x) {
        if (state.Entry[x][y] == 0) return std::pair{x, y};
      }
    }
    return std::pair{-1, -1};
  }();
  ASSERT_NE(openCell.first, -1);
  while (state.CursorX > openCell.first) QTest::keyClick(myFocus, Qt::Key_Left);
  while (state.CursorX < openCell.first) QTest::keyClick(myFocus, Qt::Key_Right);
  while (state.CursorY > openCell.second) QTest::keyClick(myFocus, Qt::Key_Up);
  while (state.CursorY < openCell.second) QTest::keyClick(myFocus, Qt::Key_Down);
  // Any digit counts as play past the deal, right or wrong.
  QTest::keyClick(myFocus, Qt::Key_1);
  display.SaveBeforeExit();
  const std::filesystem::path keptFile = display.SavedGamePath();
  ASSERT_TRUE(std::filesystem::exists(keptFile));
  // The write time is the baseline: a later save of this file would change it.
  const auto kept = std::filesystem::last_write_time(keptFile);
  const GameSnapshot dealt = display.CurrentGame();

  display.findChild<QAction*>(QStringLiteral("EnterPuzzle"))->trigger();
  // The digit goes to the focus holder while the puzzle is being entered.
  QTest::keyClick(myFocus, Qt::Key_5);
  display.SaveBeforeExit();
  EXPECT_EQ(std::filesystem::last_write_time(keptFile), kept);
  const SavedGameLoad load = ReadSavedGameFile(keptFile);
  ASSERT_TRUE(load.Game) << load.Error;
  EXPECT_EQ(load.Game->Game.Given, dealt.Given) << "the dealt game stays the one to resume";
  // Exactly one entry in the data folder: the file kept for the dealt game.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()),
                          std::filesystem::directory_iterator()),
            1)
      << "the puzzle being entered took a file of its own";
}

}  // namespace
}  // namespace gridon
