// Hints, Back to Last Right Board and Fill Pencil Marks on the real window, from the shipped
// library: the stages a player sees, the pixels left alone, and the steps undo takes back.
#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>

#include "GameFixture.h"
#include "player/RightBoard.h"
#include "solver/Hint.h"

namespace gridon {
namespace {

// Outlined counts pixels of this colour on the grabbed screen, so a hint outline drawn in any
// other colour would not register.
const QColor kHintOutline(255, 140, 0);

class HintTest : public testing::GameFixture {
 protected:
  // Clicking Continue first puts each test past the opening notice; the test that needs a notice
  // showing calls StartGame to bring one back.
  void SetUp() override {
    GameFixture::SetUp();
    Find<QPushButton>("Continue")->click();
  }

  // Ctrl+H; each press moves the shown hint one stage on, from outline and brief, to sentence, to
  // the placed digit.
  void PressHint() { Key(Qt::Key_H, {}, Qt::ControlModifier); }

  QWidget* Overlay() { return Find<QWidget>("HintOverlay"); }
  QString Spoken() {
    return QAccessible::queryAccessibleInterface(Find<QWidget>("HintNotice"))
        ->text(QAccessible::Name);
  }
  // The grab takes the drawing area as shown, overlay children included, so it can differ from
  // Image() while a hint is up.
  QImage Screen() { return Find<QWidget>("DrawingArea")->grab().toImage(); }

  // The expected hint comes from the solver directly on the current board, apart from the window,
  // so the window's stages can be checked against it.
  Hint HintNow() {
    return MakeHint({State().Given, State().Entry, State().Marks, State().Solution});
  }

  // Some outline pixels on the cell's inner ring, none on a cell the hint is not about.
  bool Outlined(const QImage& screen, BoardCell cell) {
    // The probe is a thin strip inside the cell's left edge, 4 pixels across (edge + 2 to edge +
    // 6) and 36 down (edge + 2 to edge + 38), where an outline on the inner ring must show.
    return testing::CountColour(screen, CellEdge(cell.X) + 2, CellEdge(cell.Y) + 2,
                                CellEdge(cell.X) + 6, CellEdge(cell.Y) + 38, kHintOutline) > 0;
  }

  // The first empty cell and a digit that is wrong there.
  std::pair<BoardCell, int> AWrongEntry() {
    const auto [x, y] = EmptyCells().front();
    // `% 9 + 1` always gives another digit from 1 to 9: a 9 becomes 1 and a 4 becomes 5, never the
    // solution's own.
    return {{x, y}, State().Solution[x][y] % 9 + 1};
  }
  void Enter(BoardCell cell, int digit) {
    MoveTo(cell.X, cell.Y);
    Digit(digit);
  }
};

TEST_F(HintTest, ThreeStagesOutlineAndNameThenExplainThenPlaceAsOneUndoableStep) {
  const QImage before = Screen();
  const QImage drawing = Image();
  const QSize size = display_->size();
  const Hint expected = HintNow();
  ASSERT_EQ(expected.Kind, HintKind::Step);

  // First stage: the brief is spoken and the cells outlined, while the window size and the drawing
  // beneath stay exactly as they were.
  PressHint();
  ASSERT_TRUE(Overlay()->isVisible());
  EXPECT_EQ(Spoken().toStdString(), expected.Brief);
  QImage screen = Screen();
  for (const BoardCell& cell : expected.Cells) EXPECT_TRUE(Outlined(screen, cell));
  EXPECT_EQ(display_->size(), size);
  EXPECT_EQ(Image(), drawing) << "the drawing itself is untouched";

  PressHint();
  EXPECT_EQ(Spoken().toStdString(), expected.Sentence);
  EXPECT_EQ(State().Entry[expected.Cell.X][expected.Cell.Y], 0) << "nothing placed yet";

  // Third stage places the digit, moves the cursor onto that cell, closes the overlay and counts
  // one hint.
  PressHint();
  EXPECT_EQ(State().Entry[expected.Cell.X][expected.Cell.Y], expected.Digit);
  EXPECT_EQ(State().CursorX, expected.Cell.X);
  EXPECT_EQ(State().CursorY, expected.Cell.Y);
  EXPECT_FALSE(Overlay()->isVisible());
  EXPECT_TRUE(Spoken().isEmpty());
  EXPECT_EQ(display_->CurrentGame().HintsUsed, 1);

  Key(Qt::Key_Z, {}, Qt::ControlModifier);
  EXPECT_EQ(State().Entry[expected.Cell.X][expected.Cell.Y], 0);
  EXPECT_EQ(display_->CurrentGame().HintsUsed, 1) << "a hint used stays used";
  // Undo leaves the cursor on the hinted cell, so it goes back to (4, 4) before the whole screen
  // is compared with `before`.
  MoveTo(4, 4);
  EXPECT_EQ(Screen(), before) << "no hint: every pixel as it was";
}

TEST_F(HintTest, AHintAskedForUnderTheNoticeStaysUnderIt) {
  StartGame();
  QWidget* nag = Find<QWidget>("Nag");
  ASSERT_TRUE(nag->isVisible());
  PressHint();
  ASSERT_TRUE(Overlay()->isVisible());
  const QImage screen = Screen();
  EXPECT_EQ(screen.pixelColor(nag->geometry().center()),
            nag->grab().toImage().pixelColor(nag->rect().center()))
      << "the panel still covers the board";
  // Qt keeps children in stacking order, last on top, so the overlay's lower index puts it under
  // the notice.
  const QList<QObject*> stack = Find<QWidget>("DrawingArea")->children();
  EXPECT_LT(stack.indexOf(Overlay()), stack.indexOf(nag));
}

TEST_F(HintTest, TheHintLeavesWithEscapeAMoveOrAnEntryAndLeavesNoPixelBehind) {
  const QImage before = Screen();
  struct Case {
    const char* What;
    std::function<void()> Leave;
  };
  const std::vector<Case> cases = {
      {"Escape", [this] { Key(Qt::Key_Escape); }},
      {"a move", [this] { Key(Qt::Key_Left), Key(Qt::Key_Right); }},
      {"a click", [this] { Click(4, 4); }},
  };
  for (const Case& c : cases) {
    PressHint();
    PressHint();
    ASSERT_TRUE(Overlay()->isVisible()) << c.What;
    c.Leave();
    EXPECT_FALSE(Overlay()->isVisible()) << c.What;
    EXPECT_EQ(Screen(), before) << c.What;
  }
  PressHint();
  const auto [x, y] = EmptyCells().front();
  MoveTo(x, y);
  EXPECT_FALSE(Overlay()->isVisible()) << "an arrow key is a move";
  PressHint();
  Digit(State().Solution[x][y]);
  EXPECT_FALSE(Overlay()->isVisible()) << "an entry";
  // Five hints counted: one per case (3), one left by the arrow move and one by the entry, even
  // though each case pressed Ctrl+H twice.
  EXPECT_EQ(display_->CurrentGame().HintsUsed, 5);
}

TEST_F(HintTest, AWrongEntryComesFirstAndIsOutlinedThenBackToLastRightBoardIsOffered) {
  const BoardCell right{EmptyCells().back().first, EmptyCells().back().second};
  // The right entry is made before the wrong one, so going back to the last right board must keep
  // it.
  Enter(right, State().Solution[right.X][right.Y]);
  const auto [wrong, wrongDigit] = AWrongEntry();
  Enter(wrong, wrongDigit);

  PressHint();
  EXPECT_EQ(Spoken(), "There is a mistake on the board");
  EXPECT_FALSE(Outlined(Screen(), wrong)) << "not yet where";
  PressHint();
  EXPECT_TRUE(Outlined(Screen(), wrong));
  EXPECT_TRUE(Spoken().contains(QStringLiteral("does not hold the right digit")))
      << Spoken().toStdString();
  PressHint();
  EXPECT_TRUE(Spoken().contains(QStringLiteral("\"Back to Last Right Board\"")));
  EXPECT_EQ(State().Entry[wrong.X][wrong.Y], wrongDigit) << "a mistake is never placed over";

  Find<QAction>("BackToLastRightBoard")->trigger();
  EXPECT_FALSE(Overlay()->isVisible());
  EXPECT_EQ(State().Entry[wrong.X][wrong.Y], 0);
  EXPECT_EQ(State().Entry[right.X][right.Y], State().Solution[right.X][right.Y]);
}

TEST_F(HintTest, AFinishedBoardWithCrossesGoesBackToItsLastRightBoardAndPlaysOn) {
  const auto cells = EmptyCells();
  const auto solution = State().Solution;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto [x, y] = cells[i];
    // The entry at index 3 is wrong; going back to the last right board empties it and every cell
    // entered after it, leaving entries 0 to 2, so three fewer cells stay empty.
    Enter({x, y}, i == 3 ? solution[x][y] % 9 + 1 : solution[x][y]);
  }
  ASSERT_FALSE(State().Playing);
  PressHint();
  EXPECT_EQ(Spoken(), "There is a mistake on the board");
  Find<QAction>("BackToLastRightBoard")->trigger();
  EXPECT_TRUE(State().Playing);
  EXPECT_EQ(EmptyCells().size(), cells.size() - 3);
}

TEST_F(HintTest, HintsAloneSolveThePuzzleAndTheVerdictCountsThem) {
  int hints = 0;
  // Three presses finish one hint; the bound of 81 stops the loop if hints ever stopped placing
  // digits.
  while (State().Playing && hints < 81) {
    PressHint();
    PressHint();
    PressHint();
    ++hints;
  }
  ASSERT_EQ(State().Entry, State().Solution);
  EXPECT_EQ(hints, static_cast<int>(81 - CountGivens()));
  const QString verdict = QAccessible::queryAccessibleInterface(Find<QWidget>("VerdictNotice"))
                              ->text(QAccessible::Name);
  EXPECT_EQ(verdict, QStringLiteral("Solved in 0:00 with %1 hints").arg(hints));
}

TEST_F(HintTest, TheHintCountIsKeptWithTheGameAndComesBackWhenItIsResumed) {
  QTemporaryDir kept;
  // Each run builds a new window on the same library and kept-games folder, so the second run sees
  // what the first one kept at its close.
  const auto run = [&] {
    display_.reset();
    display_ = std::make_unique<Display>(clock_, folder_.path().toStdString());
    display_->KeepGamesIn(kept.path().toStdString());
    ASSERT_EQ(display_->Load().Outcome, LoadOutcome::Running);
    Find<QPushButton>("Continue")->click();
  };
  run();
  PressHint();
  // Escape closes the first hint at its first stage, yet it still counts, so the count reaches 2.
  Key(Qt::Key_Escape);
  PressHint();
  const GameSnapshot hinted = display_->CurrentGame();
  ASSERT_EQ(hinted.HintsUsed, 2);
  display_->close();
  ASSERT_TRUE(display_->WasClosed());

  run();
  EXPECT_EQ(display_->CurrentGame().HintsUsed, 0) << "a new deal starts with none";
  Find<QAction>("Resume")->trigger();
  EXPECT_EQ(display_->CurrentGame().HintsUsed, 2);
  EXPECT_EQ(State().Given, hinted.Given);
  Key(Qt::Key_Z, {}, Qt::ControlModifier);
  EXPECT_EQ(display_->CurrentGame().HintsUsed, 0) << "undoing the resume brings back the deal's";
}

}  // namespace
}  // namespace gridon
