// Tests of the statistics in the game window: a solved game counted once, kept across a restart,
// and a damaged file set aside.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/Geometry.h"
#include "player/StatisticsFile.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"
#include "window/Display.h"
#include "window/FixtureProgramFolder.h"

namespace gridon {
namespace {

using testing::FixtureProgramFolder;
using testing::TempFolder;

class StatisticsWindowTest : public ::testing::Test {
 protected:
  std::unique_ptr<Display> StartUp() {
    auto display = std::make_unique<Display>(time_, FixtureProgramFolder());
    display->KeepGamesIn(data_.Path());
    const LoadResult result = display->Load();
    EXPECT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
    QTest::mouseClick(display->findChild<QPushButton*>(QStringLiteral("Continue")), Qt::LeftButton);
    return display;
  }
  // Fills every empty cell with its solution, clicking it first, `seconds` into the game; the
  // last one wrong when asked.
  static void Solve(Display& display, testing::ManualClock& time, int seconds,
                    bool lastWrong = false) {
    time.Advance(seconds);
    GameState& state = display.State();
    QWidget* view = display.findChild<QWidget*>(QStringLiteral("DrawingArea"));
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state.Entry[x][y] != 0) continue;
        QTest::mouseClick(display.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          view->mapTo(&display, QPoint(CellEdge(x) + 20, CellEdge(y) + 20)));
        int empty = 0;
        for (const auto& column : state.Entry) {
          for (const std::int32_t entry : column) empty += entry == 0 ? 1 : 0;
        }
        const int digit =
            lastWrong && empty == 1 ? state.Solution[x][y] % 9 + 1 : state.Solution[x][y];
        QTest::keyClick(display.findChild<QLineEdit*>(QStringLiteral("MyFocus")),
                        static_cast<Qt::Key>(Qt::Key_0 + digit));
      }
    }
    ASSERT_FALSE(state.Playing);
  }
  static void Trigger(Display& display, const char* name) {
    auto* action = display.findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
  static int Clues(const GameState& state) {
    int clues = 0;
    for (const auto& column : state.Given) {
      for (const std::int32_t digit : column) clues += digit > 0 ? 1 : 0;
    }
    return clues;
  }

  testing::ManualClock time_;
  TempFolder data_;
};

TEST_F(StatisticsWindowTest, ASolvedGameIsCountedOnceAndSurvivesARestart) {
  int clues = 0;
  {
    auto display = StartUp();
    EXPECT_TRUE(display->SolvedGames().Games().empty());
    clues = Clues(display->State());
    Solve(*display, time_, 95);
    // Undo and redo of the last digit draw the verdict again; it is still one game.
    Trigger(*display, "Undo");
    Trigger(*display, "Redo");
    ASSERT_EQ(display->SolvedGames().Games().size(), 1u);
    // Solved without hints; the fixture puzzle falls to singles.
    EXPECT_EQ(display->SolvedGames().Games()[0], (SolvedGame{clues, 95, 0, "Easy"}));
    // The failed game after it is not counted.
    Trigger(*display, "New");
    Solve(*display, time_, 10, true);
    EXPECT_EQ(display->SolvedGames().Games().size(), 1u);
  }
  auto display = StartUp();
  ASSERT_EQ(display->SolvedGames().Games().size(), 1u);
  EXPECT_EQ(display->SolvedGames().ByClues().at(clues).BestSeconds, 95);
  Trigger(*display, "Statistics");
  // Tables a screen reader reads cell by cell: the best time, and the best without hints.
  auto* byClues = display->findChild<QTableWidget*>(QStringLiteral("StatisticsByClues"));
  ASSERT_NE(byClues, nullptr);
  ASSERT_EQ(byClues->rowCount(), 1);
  EXPECT_EQ(byClues->item(0, 0)->text(), QString::number(clues));
  EXPECT_EQ(byClues->item(0, 2)->text(), QStringLiteral("1:35"));
  EXPECT_EQ(byClues->horizontalHeaderItem(3)->text(), QStringLiteral("Best without hints"));
  EXPECT_EQ(byClues->item(0, 3)->text(), QStringLiteral("1:35"));
  const auto* byLevel = display->findChild<QTableWidget*>(QStringLiteral("StatisticsByLevel"));
  ASSERT_NE(byLevel, nullptr);
  EXPECT_EQ(byLevel->item(0, 0)->text(), QStringLiteral("Easy")) << "a row for its level";
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(byClues);
  ASSERT_NE(table->tableInterface(), nullptr) << "a table, not one stream of text";
  EXPECT_EQ(table->tableInterface()->columnCount(), 6);
  display->findChild<QDialog*>(QStringLiteral("StatisticsDialog"))->close();
}

TEST_F(StatisticsWindowTest, ADamagedFileIsSetAsideAndCountingStartsAgain) {
  std::ofstream(data_ / kStatisticsFileName, std::ios::binary) << "gridon statistics 1\ngame x\n";
  auto display = StartUp();
  EXPECT_TRUE(display->SolvedGames().Games().empty());
  EXPECT_TRUE(std::filesystem::exists(data_ / "statistics.txt.bad"));
  Solve(*display, time_, 5);
  EXPECT_EQ(ReadStatisticsFile(data_ / kStatisticsFileName).Read.Games().size(), 1u);
}

// A solved game the statistics file cannot take (a newer Gridon's file here) is said in the
// window as a failed save is, with the reason, and the file is left as it is.
TEST_F(StatisticsWindowTest, AFailedStatisticsWriteShowsNotSavedWithItsReason) {
  const std::string newer = "gridon statistics 7\nwhatever it holds\n";
  std::ofstream(data_ / kStatisticsFileName, std::ios::binary) << newer;
  ::testing::internal::CaptureStderr();
  auto display = StartUp();
  Solve(*display, time_, 5);
  ::testing::internal::GetCapturedStderr();
  auto* status = display->findChild<QLabel*>(QStringLiteral("SaveStatus"));
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(status->isHidden());
  EXPECT_NE(status->toolTip().indexOf(QStringLiteral("statistics")), -1)
      << status->toolTip().toStdString();
  std::ifstream in(data_ / kStatisticsFileName, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), newer);
}

}  // namespace
}  // namespace gridon
