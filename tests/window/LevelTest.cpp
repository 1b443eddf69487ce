// Levels on the real window, from the shipped library: the level beside the clock, File >
// "Level" dealing by level or exactly as before, the message when a level has no puzzle, and
// the choice kept between runs.
#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "GameFixture.h"
#include "library/LibraryFixture.h"
#include "player/LibraryLevels.h"
#include "solver/Grading.h"

namespace gridon {
namespace {

// For each level, the numbers of givens that have a puzzle of it in the shipped library.
const std::map<Level, std::set<int>>& ShippedGivensByLevel() {
  static const std::map<Level, std::set<int>> byLevel = [] {
    std::map<Level, std::set<int>> found;
    // Built once per process, on first call, from every puzzle line of Puzzles.all in the source
    // tree.
    const std::string text =
        testing::ReadBytes(std::filesystem::path(GRIDON_SOURCE_DIR) / "data" / "Puzzles.all");
    // Each pass reads the 81 characters at the line's start and then jumps past the next newline;
    // the loop stops when fewer than 81 bytes remain or no newline follows, so a last line without
    // a newline is still counted.
    for (std::size_t start = 0; start + 81 <= text.size();) {
      const std::string_view line(text.data() + start, 81);
      int givens = 0;
      // Only characters at or above 'A' count as givens; anything below is not counted.
      for (char c : line) givens += c >= 'A' ? 1 : 0;
      // Grading the line gives its level, and its givens count joins that level's set, so
      // duplicate counts collapse.
      found[GradePuzzleLine(line).Level].insert(givens);
      const std::size_t end = text.find('\n', start);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return found;
  }();
  return byLevel;
}

class LevelTest : public testing::GameFixture {
 protected:
  // Processing pending events is what makes the level label appear: before it, the label is still
  // hidden.
  void Settle() { QCoreApplication::processEvents(); }
  QLabel* LevelShown() { return Find<QLabel>("GameLevel"); }
  void PickLevel(int n) {
    // Zero stands for "Any Level"; any other n triggers the action named Level followed by n.
    Find<QAction>(n == 0 ? "AnyLevel" : ("Level" + std::to_string(n)).c_str())->trigger();
  }
  void ChooseClues(int clues) {
    Find<QAction>(("NewClues" + std::to_string(clues)).c_str())->trigger();
  }
  // The level comes from grading the board's givens against its solution, not from the label, so a
  // deal is checked independently of what is shown.
  Level BoardLevel() { return GradePuzzle(State().Given, State().Solution).Level; }
};

TEST_F(LevelTest, TheLevelStandsBesideTheClockAndInItsAccessibleTextWithoutResizingTheWindow) {
  EXPECT_TRUE(LevelShown()->isHidden()) << "not graded during start-up";
  const QSize size = display_->size();
  const int barHeight = display_->menuBar()->height();
  Settle();
  ASSERT_FALSE(LevelShown()->isHidden());
  const std::string_view name = LevelName(BoardLevel());
  EXPECT_EQ(LevelShown()->text().toStdString(), name);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(LevelShown())->text(QAccessible::Name),
            QStringLiteral("Level: ") + QString::fromUtf8(name.data(), name.size()));
  // Showing the label must not change the window's size or the menu bar's height.
  EXPECT_EQ(display_->size(), size);
  EXPECT_EQ(display_->menuBar()->height(), barHeight);
  QWidget* clock = Find<QWidget>("GameClock");
  EXPECT_LE(LevelShown()->geometry().right(), clock->geometry().left()) << "left of the clock";
  EXPECT_EQ(LevelShown()->geometry().top(), clock->geometry().top());
}

TEST_F(LevelTest, AnyLevelDealsExactlyAsBeforeTheSameDrawsAndTheSamePictures) {
  // A second run on the same folder and the same fixed clock, whose player looks through the
  // levels and comes back to "Any Level": its deals are the untouched run's, pixel for pixel.
  std::vector<std::pair<GameSnapshot, QImage>> untouched;
  // Each sample pairs the game's snapshot with the rendered picture, so both the draw and its
  // pixels are compared.
  const auto take = [this] { return std::pair{display_->CurrentGame(), Image()}; };
  untouched.push_back(take());
  for (int clues : {30, 25, 36}) {
    ChooseClues(clues);
    untouched.push_back(take());
  }
  Find<QAction>("New")->trigger();
  untouched.push_back(take());

  StartGame();
  ASSERT_TRUE(Find<QAction>("AnyLevel")->isChecked()) << "the default";
  std::vector<std::pair<GameSnapshot, QImage>> looked;
  // Levels 3 and 1 are picked, then 0 returns to "Any Level"; only looking at levels must not
  // change the later deals.
  for (int n : {3, 1, 0}) PickLevel(n);
  looked.push_back(take());
  for (int clues : {30, 25, 36}) {
    ChooseClues(clues);
    looked.push_back(take());
  }
  Find<QAction>("New")->trigger();
  looked.push_back(take());
  ASSERT_EQ(looked.size(), untouched.size());
  for (std::size_t i = 0; i < looked.size(); ++i) {
    // The index in the message tells which deal differed: 0 is the first game, 1 to 3 the clue
    // choices, 4 the New game.
    EXPECT_EQ(looked[i].first, untouched[i].first) << i;
    EXPECT_EQ(looked[i].second, untouched[i].second) << i;
  }
}

TEST_F(LevelTest, ACheckedLevelDealsPuzzlesOfThatLevelAndTheCheckedGivens) {
  const auto& byLevel = ShippedGivensByLevel();
  // Levels without a shipped puzzle, or without one whose givens lie in the menu's range, are
  // skipped.
  for (int n = 1; n <= kLevelCount; ++n) {
    const auto level = static_cast<Level>(n);
    const auto found = byLevel.find(level);
    if (found == byLevel.end()) continue;
    std::vector<int> dealable;
    for (int clues : found->second) {
      if (clues >= kFewestDifficultyGivens && clues <= kMostDifficultyGivens) {
        dealable.push_back(clues);
      }
    }
    if (dealable.empty()) continue;
    PickLevel(n);
    // The smallest dealable count is used, because std::set keeps its values in ascending order.
    ChooseClues(dealable.front());
    ExpectAFreshDealOf(dealable.front());
    EXPECT_EQ(BoardLevel(), level) << n;
    // A New game after the clue choice must keep the checked level too.
    Find<QAction>("New")->trigger();
    EXPECT_EQ(BoardLevel(), level) << n;
    Settle();
    EXPECT_EQ(LevelShown()->text().toStdString(), LevelName(level));
  }
  // No level that has a puzzle should bring up any message box.
  EXPECT_TRUE(display_->findChildren<QMessageBox*>().isEmpty());
}

TEST_F(LevelTest, ALevelWithNoPuzzleOfTheCheckedGivensNamesTheGivensThatHaveOneAndDealsNothing) {
  const auto& byLevel = ShippedGivensByLevel();
  // The hardest level missing at some number of givens of the menu.
  for (int n = kLevelCount; n >= 1; --n) {
    const auto level = static_cast<Level>(n);
    const std::set<int> have = byLevel.count(level) > 0 ? byLevel.at(level) : std::set<int>{};
    for (int clues = kMostDifficultyGivens; clues >= kFewestDifficultyGivens; --clues) {
      if (have.count(clues) > 0) continue;
      PickLevel(n);
      const GameSnapshot before = display_->CurrentGame();
      // Undo's state is recorded first so the test can show that a refused deal adds no undoable
      // step.
      const bool couldUndo = Find<QAction>("Undo")->isEnabled();
      ChooseClues(clues);
      EXPECT_EQ(display_->CurrentGame(), before) << "nothing dealt";
      EXPECT_EQ(Find<QAction>("Undo")->isEnabled(), couldUndo) << "and no step recorded";
      // The clue choice stays checked even though nothing was dealt.
      EXPECT_TRUE(Find<QAction>(("NewClues" + std::to_string(clues)).c_str())->isChecked());
      const auto boxes = display_->findChildren<QMessageBox*>(QStringLiteral("NoPuzzleOfLevel"));
      ASSERT_EQ(boxes.size(), 1);
      const std::string text = boxes[0]->text().toStdString();
      const std::string name(LevelName(level));
      EXPECT_NE(text.find("No " + name + " puzzle has " + std::to_string(clues) + " clues."),
                std::string::npos)
          << text;
      // Every count in the menu's range that the level does have must appear in the text; counts
      // the level lacks are not checked.
      for (int other = kFewestDifficultyGivens; other <= kMostDifficultyGivens; ++other) {
        const bool named = text.find(std::to_string(other)) != std::string::npos;
        if (have.count(other) > 0) {
          EXPECT_TRUE(named) << other << ": " << text;
        }
      }
      delete boxes[0];
      return;
    }
  }
  // Reached only when no level lacks a puzzle at any count of the menu.
  GTEST_SKIP() << "every level has a puzzle of every number of givens";
}

TEST_F(LevelTest, PuzzleSheetsHoldTheCheckedLevelWhetherTheLibraryHasItOrNot) {
  QTemporaryDir out;
  const auto print = [&](const char* name) {
    QPdfWriter pdf(out.filePath(QString::fromLatin1(name)));
    return display_->PrintSheetTo(pdf, SheetChoice{2, 4});
  };
  PickLevel(1);
  EXPECT_TRUE(print("easy.pdf"));
  // Level 4 sheets are expected to succeed even without library puzzles, since they are made
  // instead.
  PickLevel(4);  // no puzzle of the library with 36 givens needs chains: they are made
  EXPECT_TRUE(print("fiendish.pdf"));
  // With a made level checked, the menu item opens the sheet dialog rather than the no-puzzle
  // message.
  Find<QAction>("PrintSheet")->trigger();
  EXPECT_TRUE(display_->findChildren<QMessageBox*>(QStringLiteral("NoPuzzleOfLevel")).isEmpty());
  const auto dialogs = display_->findChildren<QDialog*>(QStringLiteral("PrintSheetDialog"));
  ASSERT_EQ(dialogs.size(), 1);
  delete dialogs[0];
}

TEST(LevelMessageTest, NamesTheGivensThatHaveTheLevel) {
  // Two or more counts are joined with commas and a final "or"; one count stands alone; an empty
  // set says the library has no puzzle of that level.
  EXPECT_EQ(NoPuzzleOfLevelText(Level::Hard, 36, {26, 27, 30}),
            "No Hard puzzle has 36 clues. Hard puzzles have 26, 27 or 30 clues.");
  EXPECT_EQ(NoPuzzleOfLevelText(Level::Trial, 25, {31}),
            "No Trial puzzle has 25 clues. Trial puzzles have 31 clues.");
  EXPECT_EQ(NoPuzzleOfLevelText(Level::Trial, 25, {}),
            "No Trial puzzle has 25 clues. No puzzle of the library is Trial.");
}

TEST_F(LevelTest, TheLevelIsRememberedBetweenRunsInTheGamesFolder) {
  QTemporaryDir kept;
  const auto run = [&] {
    // The old window is destroyed before the new one is built on the same folder and clock.
    display_.reset();
    display_ = std::make_unique<Display>(clock_, folder_.path().toStdString());
    // The level setting is kept in this folder, so every run of the lambda reads what the previous
    // one left.
    display_->KeepGamesIn(kept.path().toStdString());
    ASSERT_EQ(display_->Load().Outcome, LoadOutcome::Running);
  };
  run();
  EXPECT_TRUE(Find<QAction>("AnyLevel")->isChecked());
  PickLevel(2);
  run();
  EXPECT_TRUE(Find<QAction>("Level2")->isChecked());
  PickLevel(0);
  run();
  EXPECT_TRUE(Find<QAction>("AnyLevel")->isChecked());

  // A file that is not ours reads as "Any Level".
  testing::WriteBytes(std::filesystem::path(kept.path().toStdString()) / "level", "level 9\n");
  run();
  EXPECT_TRUE(Find<QAction>("AnyLevel")->isChecked());
}

}  // namespace
}  // namespace gridon
