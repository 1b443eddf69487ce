// Tests of the player's tools on the play rules: undo and redo of digits, marks and deals, across
// verdicts and inside the events that drawing lets run; pencil marks; what records nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/Play.h"
#include "deal/Deal.h"
#include "deal/DealFixture.h"
#include "player/GameOnBoard.h"
#include "player/PlayerTools.h"
#include "support/BoardHolder.h"

namespace gridon::testing {
namespace {

class PlayerToolsTest : public DealTest {
 protected:
  // Runs after the members are built, so tools already exists, yet this deal goes straight through
  // DealNewPuzzle and leaves the history at size zero; the step counts in the tests rely on that.
  PlayerToolsTest() {
    AddPuzzle(36, 1, FixtureLine(36));
    AddPuzzle(36, 2, FixtureLine(36, 5));
    // The game at start-up, dealt outside the history.
    DealOnly(0.0f);
  }

  // The pick chooses among the added puzzles; the tests expect 0.0f and 0.9f to deal different
  // givens, and the deal test asserts this before relying on it.
  void DealOnly(float pick) {
    ScriptedDraws draws(DealDrawsOf(pick, 0.5f));
    DealNewPuzzle(state, window, window, draws, clock);
  }
  // Going through tools.Deal records the whole deal as one step, so a single Undo brings back the
  // game from before it.
  void Deal(float pick) {
    tools.Deal([&] { DealOnly(pick); });
  }

  // Presses button 1 at 20 past the edges of cell (x, y), a point inside that cell, which moves
  // the cursor there; a click alone records no step.
  void Click(int x, int y) {
    MouseDown(state, window, 1, 0, static_cast<float>(CellEdge(x) + 20),
              static_cast<float>(CellEdge(y) + 20));
  }
  // Returns the character as it went on: 0 when swallowed.
  int Type(int digit) {
    // KeyPress takes the code by reference and may change it: a mark key in pencil mode comes back
    // as 0, while a key over a verdict comes back as it went.
    int charCode = '0' + digit;
    tools.KeyPress(charCode);
    return charCode;
  }
  void TypeAt(int x, int y, int digit) {
    Click(x, y);
    Type(digit);
  }

  // Entry holds the givens as well as typed digits, so a zero marks a cell that is neither given
  // nor filled; cells come column by column, with x outer.
  std::vector<std::pair<int, int>> EmptyCells() const {
    std::vector<std::pair<int, int>> empty;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state.Entry[x][y] == 0) empty.emplace_back(x, y);
      }
    }
    return empty;
  }
  // The first given in the same order, or {-1, -1} when the board has none.
  std::pair<int, int> AGiven() const {
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state.Given[x][y] != 0) return {x, y};
      }
    }
    return {-1, -1};
  }
  // Every empty cell but the last gets its solution; the last gets `last` or its solution.
  std::pair<int, int> FillBoard(bool lastWrong) {
    const auto empty = EmptyCells();
    // The condition i + 1 < size leaves the last empty cell for the line below, so only that one
    // digit can bring the verdict.
    for (std::size_t i = 0; i + 1 < empty.size(); ++i) {
      TypeAt(empty[i].first, empty[i].second, state.Solution[empty[i].first][empty[i].second]);
    }
    const auto [x, y] = empty.back();
    // Solution % 9 + 1 is always another digit: 9 becomes 1, 4 becomes 5.
    TypeAt(x, y, lastWrong ? state.Solution[x][y] % 9 + 1 : state.Solution[x][y]);
    return {x, y};
  }

  int CallsTo(const std::string& name) const {
    return static_cast<int>(window.CallsNamed(name).size());
  }

  // Declared before tools, so it is built first and tools gets a constructed holder; both work on
  // the state and window of the DealTest base.
  BoardHolder holder{state, window};
  PlayerTools tools{state, window, holder};
};

TEST_F(PlayerToolsTest, UndoTakesBackEachDigitWithTheCursorOnItsCellAndRedoDoesItAgain) {
  const auto empty = EmptyCells();
  TypeAt(empty[0].first, empty[0].second, 7);
  TypeAt(empty[1].first, empty[1].second, 3);
  TypeAt(empty[1].first, empty[1].second, 0);  // a clear is a step too
  TypeAt(empty[2].first, empty[2].second, 9);
  Click(0, 0);  // cursor moves are not steps
  const GameSnapshot typed = CaptureGame(state);
  // Four steps: two digits, one clear and one more digit; the click at (0, 0) adds nothing.
  ASSERT_EQ(tools.History().Size(), 4u);

  // Latest step first, each paired with the entry its cell must hold after that undo: undoing the
  // clear brings the 3 back, then undoing the 3 leaves the cell empty.
  const std::vector<std::pair<std::pair<int, int>, int>> undone = {
      {empty[2], 0}, {empty[1], 3}, {empty[1], 0}, {empty[0], 0}};
  for (const auto& [cell, entry] : undone) {
    // Cleared before each undo so the checks see only the calls that one undo made.
    window.Calls.clear();
    ASSERT_TRUE(tools.Undo());
    EXPECT_EQ(state.Entry[cell.first][cell.second], entry);
    EXPECT_EQ(std::make_pair(state.CursorX, state.CursorY), cell);
    EXPECT_EQ(window.CallsNamed("DrawCursor").back(),
              (RecordingWindow::Call{"DrawCursor", cell.first, cell.second}));
    EXPECT_EQ(CallsTo("DrawGrid"), 0) << "a digit in play redraws no more than its cells";
  }
  EXPECT_FALSE(tools.CanUndo());
  EXPECT_FALSE(tools.Undo());
  // With every step undone the board is the dealt one, givens only.
  EXPECT_EQ(state.Entry, state.Given);

  while (tools.Redo()) {
  }
  // The cursor is copied over because typed was taken after the click at (0, 0), while redo leaves
  // the cursor on the last cell it touched, empty[2].
  GameSnapshot redone = CaptureGame(state);
  redone.CursorX = typed.CursorX;
  redone.CursorY = typed.CursorY;
  EXPECT_EQ(redone, typed);
  EXPECT_EQ(std::make_pair(state.CursorX, state.CursorY), empty[2]);
}

TEST_F(PlayerToolsTest, UndoAfterAVerdictReopensPlayAndRedoReachesTheSameVerdict) {
  struct Case {
    const char* name;
    bool lastWrong;
    const char* verdictCall;
  };
  // A wrong last digit is judged with crosses, drawn on all 81 cells one by one; a right one is
  // judged with a single success banner.
  for (const Case& c :
       {Case{"crosses", true, "DrawCellMarked"}, Case{"success banner", false, "ShowSuccess"}}) {
    // A fresh deal for each case, so the second case does not start from the first case's finished
    // board.
    Deal(0.0f);
    const auto [x, y] = FillBoard(c.lastWrong);
    ASSERT_FALSE(state.Playing) << c.name;
    // Kept so that the same digit can be typed again after the undo.
    const int last = state.Entry[x][y];
    Click(2, 2);  // a click after the end moves the cursor; undo still goes to the last digit

    window.Calls.clear();
    ASSERT_TRUE(tools.Undo()) << c.name;
    EXPECT_TRUE(state.Playing) << c.name;
    EXPECT_EQ(state.Entry[x][y], 0) << c.name;
    // Redrawn plainly: the grid, every cell, then the cursor on the undone cell.
    EXPECT_EQ(CallsTo("DrawGrid"), 1) << c.name;
    EXPECT_EQ(CallsTo("DrawCell"), 81) << c.name;
    EXPECT_EQ(CallsTo(c.verdictCall), 0) << c.name;
    // The redraw ends by letting events run, passing the undone cell's coordinates.
    EXPECT_EQ(window.Calls.back(), (RecordingWindow::Call{"LetEventsRun", x, y})) << c.name;
    EXPECT_EQ(window.CallsNamed("DrawCursor"),
              (std::vector<RecordingWindow::Call>{{"DrawCursor", x, y}}))
        << c.name;

    // Play goes on: a digit there is accepted and judged, and undone again.
    Type(last);
    EXPECT_FALSE(state.Playing) << c.name;
    // Takes back the digit just typed, so that the redo below replays a step from the history
    // rather than from the keyboard.
    ASSERT_TRUE(tools.Undo());
    window.Calls.clear();
    ASSERT_TRUE(tools.Redo()) << c.name;
    EXPECT_FALSE(state.Playing) << c.name;
    // The redo judges the board again: 81 marked cells for crosses, one banner for success.
    EXPECT_EQ(CallsTo(c.verdictCall), c.lastWrong ? 81 : 1) << c.name;
  }
}

TEST_F(PlayerToolsTest, UndoingADealBringsBackTheOldGameExactlyWithItsOwnHistory) {
  const auto empty = EmptyCells();
  TypeAt(empty[0].first, empty[0].second, 4);
  TypeAt(empty[1].first, empty[1].second, 6);
  Click(empty[2].first, empty[2].second);
  tools.ToggleMark(2);
  tools.ToggleMark(8);
  Click(1, 7);
  // Taken after the marks and the click at (1, 7), so the comparison after undoing the deal covers
  // the marks and the cursor too.
  const GameSnapshot before = CaptureGame(state);

  Deal(0.9f);
  const GameSnapshot dealt = CaptureGame(state);
  // Guards the rest of the test: if the pick dealt the same puzzle, the comparisons could not tell
  // the two games apart.
  ASSERT_NE(dealt.Given, before.Given);
  TypeAt(EmptyCells()[0].first, EmptyCells()[0].second, 5);

  ASSERT_TRUE(tools.Undo());  // the digit in the new game
  ASSERT_TRUE(tools.Undo());  // the deal
  EXPECT_EQ(CaptureGame(state), before);
  EXPECT_TRUE(state.Playing);

  // The old game's own steps follow: the marks, then the digits.
  ASSERT_TRUE(tools.Undo());
  // The mark for digit d is bit d - 1; undoing the mark for 8 leaves only the mark for 2, which is
  // bit 1.
  EXPECT_EQ(state.Marks[empty[2].first][empty[2].second], 0b10);
  ASSERT_TRUE(tools.Undo());
  // The first of these two undoes takes back the mark for 2, the second takes back the digit 6.
  ASSERT_TRUE(tools.Undo());
  EXPECT_EQ(state.Entry[empty[1].first][empty[1].second], 0);

  // Redoing the deal puts the same puzzle back without dealing again.
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(tools.Redo());
  EXPECT_EQ(CaptureGame(state), dealt);
  // The digit 5 of the new game is the last step, so nothing is left to redo after it.
  ASSERT_TRUE(tools.Redo());
  EXPECT_FALSE(tools.CanRedo());
}

TEST_F(PlayerToolsTest, UndoingADealBackToAFinishedGameShowsItsVerdictAgain) {
  FillBoard(true);
  ASSERT_FALSE(state.Playing);
  const GameSnapshot crossed = CaptureGame(state);
  ASSERT_EQ(crossed.Outcome, Verdict::Crossed);
  Deal(0.9f);
  window.Calls.clear();
  ASSERT_TRUE(tools.Undo());
  EXPECT_EQ(CaptureGame(state), crossed);
  EXPECT_FALSE(state.Playing);
  // Undoing the deal redraws the old game's crosses on all 81 cells.
  EXPECT_EQ(CallsTo("DrawCellMarked"), 81);
  // Unlike a swallowed key, which comes back as 0, this one is passed on unchanged.
  int charCode = '1';
  tools.KeyPress(charCode);
  EXPECT_EQ(charCode, '1') << "play stays closed over a verdict";
}

TEST_F(PlayerToolsTest, RefusedActionsAndNoChangesRecordNothing) {
  const auto [gx, gy] = AGiven();
  const auto empty = EmptyCells();
  const auto [ex, ey] = empty[0];
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  // The cases run in order on one board: the clear of (ex, ey) comes before the case that fills
  // that cell, and the closed-play case uses a different empty cell.
  const Case cases[] = {
      {"digit on a given", [&] { TypeAt(gx, gy, 5); }},
      {"mark on a given", [&] { Click(gx, gy), tools.ToggleMark(5); }},
      {"clear of an empty cell", [&] { TypeAt(ex, ey, 0); }},
      {"cursor keys", [&] { KeyDown(state, window, kKeyRight, 0); }},
      {"a letter",
       [&] {
         int c = 'q';
         tools.KeyPress(c);
       }},
      {"mark on a filled cell",
       [&] {
         TypeAt(ex, ey, 3);
         tools.ToggleMark(3);
       }},
      {"key while play is closed",
       [&] {
         // Play is closed by hand and opened again afterwards, so the later cases and checks see
         // an open game.
         state.Playing = false;
         TypeAt(empty[1].first, empty[1].second, 4);
         tools.ToggleMark(4);
         state.Playing = true;
       }},
  };
  // The number of steps expected so far; only one case adds to it.
  std::size_t steps = 0;
  for (const Case& c : cases) {
    c.act();
    // The filled cell's digit is the one accepted step among them.
    if (std::string(c.name) == "mark on a filled cell") ++steps;
    EXPECT_EQ(tools.History().Size(), steps) << c.name;
  }
}

TEST_F(PlayerToolsTest, PencilMarksToggleByCtrlDigitKeysAndButtonsAndHideUnderAnEntry) {
  const auto [x, y] = EmptyCells()[0];
  Click(x, y);
  tools.ToggleMark(1);
  tools.ToggleMark(9);
  // The marks for 1 and 9 set bits 0 and 8.
  EXPECT_EQ(state.Marks[x][y], 0b100000001);

  tools.SetPencilMode(true);
  // In pencil mode the key toggles the mark for 5 (bit 4) instead of entering a digit, giving
  // 0b100010001.
  EXPECT_EQ(Type(5), 0) << "a mark key is swallowed";
  // Button 1 toggles the mark for 1 off, leaving the marks for 5 and 9.
  tools.DigitButton(window, 1);
  EXPECT_EQ(state.Marks[x][y], 0b100010000);
  EXPECT_EQ(state.Entry[x][y], 0);
  window.NagVisible = true;
  tools.DigitButton(window, 3);
  EXPECT_EQ(state.Marks[x][y], 0b100010000) << "buttons wait for the notice panel";
  window.NagVisible = false;
  // Button 0 clears every mark of the cell at once, and one undo puts them all back.
  tools.DigitButton(window, 0);
  EXPECT_EQ(state.Marks[x][y], 0);
  ASSERT_TRUE(tools.Undo());
  EXPECT_EQ(state.Marks[x][y], 0b100010000);

  tools.SetPencilMode(false);
  // A digit typed after an undo is recorded as a new step from that point.
  Type(6);
  EXPECT_EQ(state.Entry[x][y], 6);
  EXPECT_EQ(state.Marks[x][y], 0b100010000) << "kept under the entry";
  tools.ToggleMark(2);
  EXPECT_EQ(state.Marks[x][y], 0b100010000) << "no marks change under an entry";
  Type(0);
  EXPECT_EQ(state.Marks[x][y], 0b100010000) << "shown again";

  // Undo of all of it, mark by mark, back to the dealt board.
  while (tools.Undo()) {
  }
  // Walking back takes the clear, the 6 and then each mark toggle in turn, until none remain.
  EXPECT_EQ(state.Marks[x][y], 0);
  EXPECT_EQ(state.Entry, state.Given);
}

TEST_F(PlayerToolsTest, TheVerdictIgnoresMarks) {
  const auto empty = EmptyCells();
  for (const auto& [x, y] : empty) {
    Click(x, y);
    // Each empty cell gets a wrong mark, solution % 9 + 1, before the right digits go in.
    tools.ToggleMark(state.Solution[x][y] % 9 + 1);
  }
  FillBoard(false);
  EXPECT_FALSE(state.Playing);
  // The success banner shows once, even though every filled cell carries a mark that disagrees
  // with its digit.
  EXPECT_EQ(CallsTo("ShowSuccess"), 1);
}

TEST_F(PlayerToolsTest, StepsTakenInsideADealsDrawingKeepTheirOrder) {
  const GameSnapshot old = CaptureGame(state);
  // A digit typed while the new cursor is drawn belongs to the new game, after the deal.
  std::pair<int, int> typed;
  // The first LetEventsRun during the deal only arms the handler again; the second, while the new
  // cursor is drawn, types 2 into the first empty cell of the new game.
  window.OnLetEventsRun = [&] {
    window.OnLetEventsRun = [&] {
      typed = EmptyCells()[0];
      TypeAt(typed.first, typed.second, 2);
    };
  };
  Deal(0.9f);
  // The deal and then the digit, in that order.
  ASSERT_EQ(tools.History().Size(), 2u);
  ASSERT_EQ(state.Entry[typed.first][typed.second], 2);
  // The digit is taken back first and leaves the new game open; the second undo takes back the
  // deal.
  ASSERT_TRUE(tools.Undo());
  EXPECT_EQ(state.Entry[typed.first][typed.second], 0);
  EXPECT_TRUE(state.Playing);
  ASSERT_TRUE(tools.Undo());
  EXPECT_EQ(CaptureGame(state), old);
}

TEST_F(PlayerToolsTest, UndoWhileTheNewGridIsDrawnIsRefusedAndANestedDealIsPartOfTheOuterStep) {
  TypeAt(EmptyCells()[0].first, EmptyCells()[0].second, 1);
  const GameSnapshot old = CaptureGame(state);
  bool undone = true;
  // Runs at the first LetEventsRun of the outer deal: the undo is refused there, and the nested
  // deal joins the outer deal's step.
  window.OnLetEventsRun = [&] {
    undone = tools.Undo();
    Deal(0.9f);
  };
  Deal(0.0f);
  EXPECT_FALSE(undone);
  EXPECT_TRUE(state.Playing);
  // The new game has no entries beyond its givens.
  EXPECT_EQ(state.Entry, state.Given);
  ASSERT_EQ(tools.History().Size(), 2u) << "the digit and one deal";
  ASSERT_TRUE(tools.Undo());
  EXPECT_EQ(CaptureGame(state), old);
}

TEST_F(PlayerToolsTest, UndoInsideAnUndoneDigitsDrawingTakesBackTheStepBefore) {
  const auto empty = EmptyCells();
  TypeAt(empty[0].first, empty[0].second, 1);
  TypeAt(empty[1].first, empty[1].second, 2);
  // Runs while the undone digit's cells are redrawn, and takes back the digit 1 as well.
  window.OnLetEventsRun = [&] { tools.Undo(); };
  ASSERT_TRUE(tools.Undo());
  EXPECT_EQ(state.Entry, state.Given);
  // The cursor follows the inner undo to the first digit's cell.
  EXPECT_EQ(std::make_pair(state.CursorX, state.CursorY), empty[0]);
  ASSERT_TRUE(tools.Redo());
  ASSERT_TRUE(tools.Redo());
  EXPECT_EQ(state.Entry[empty[1].first][empty[1].second], 2);
}

}  // namespace
}  // namespace gridon::testing

namespace gridon::testing {
namespace {

// Adds a search for suitable cells to the same fixture; tests write marks straight into the state,
// outside the history.
class RemoveMarksTest : public PlayerToolsTest {
 protected:
  // An empty cell with empty cells in its row, its column and its box, and one elsewhere.
  struct Cells {
    std::pair<int, int> Target, Row, Column, Box, Elsewhere;
  };
  // Tries each empty cell as the target and returns the first one that has all four partners; if
  // none has them, the test fails and default cells come back.
  Cells FindCells() const {
    const auto empty = [this](int x, int y) { return state.Entry[x][y] == 0; };
    for (const auto& [x, y] : EmptyCells()) {
      Cells cells{{x, y}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
      for (int k = 0; k < 9; ++k) {
        // The row partner lies outside the target's box, so it is a peer only through the row; the
        // column partner below is chosen the same way.
        if (k / 3 != x / 3 && empty(k, y)) cells.Row = {k, y};
        if (k / 3 != y / 3 && empty(x, k)) cells.Column = {x, k};
        // k walks the target's box left to right, then top to bottom: for x = 4, y = 7 the box
        // starts at (3, 6), and k = 5 gives (5, 7).
        const int bx = x / 3 * 3 + k % 3;
        const int by = y / 3 * 3 + k / 3;
        // The box partner shares neither the row nor the column, so only the box makes it a peer.
        if (bx != x && by != y && empty(bx, by)) cells.Box = {bx, by};
      }
      for (const auto& [ox, oy] : EmptyCells()) {
        // Lies in another band of boxes both across and down, so it shares no row, column or box
        // with the target.
        if (ox / 3 != x / 3 && oy / 3 != y / 3 && ox != x && oy != y) cells.Elsewhere = {ox, oy};
      }
      if (cells.Row.first >= 0 && cells.Column.first >= 0 && cells.Box.first >= 0 &&
          cells.Elsewhere.first >= 0) {
        return cells;
      }
    }
    ADD_FAILURE() << "no such cells";
    return {};
  }
  // Returns a reference, so tests can set marks directly.
  std::uint16_t& MarksAt(std::pair<int, int> cell) { return state.Marks[cell.first][cell.second]; }
};

TEST_F(RemoveMarksTest, ADigitTakesItsMarkOutOfItsRowColumnAndBoxInOneStep) {
  const Cells cells = FindCells();
  const int digit = 4;
  // The mark for digit d is bit d - 1: the mark for 4 is bit 3 (8), the mark for 7 is bit 6 (64).
  const std::uint16_t four = 1u << 3;
  const std::uint16_t fourAndSeven = four | (1u << 6);
  for (auto cell : {cells.Target, cells.Row, cells.Column, cells.Elsewhere}) MarksAt(cell) = four;
  MarksAt(cells.Box) = fourAndSeven;
  const MarkGrid before = state.Marks;

  tools.SetRemoveMarksOnEntry(true);
  Click(cells.Target.first, cells.Target.second);
  // Taken after the click, which adds no step.
  const std::size_t steps = tools.History().Size();
  window.Calls.clear();
  Type(digit);
  EXPECT_EQ(tools.History().Size(), steps + 1) << "one step";
  EXPECT_EQ(MarksAt(cells.Row), 0);
  EXPECT_EQ(MarksAt(cells.Column), 0);
  // 72 & ~8 leaves 64, the mark for 7.
  EXPECT_EQ(MarksAt(cells.Box), fourAndSeven & ~four) << "only the entered digit's mark";
  EXPECT_EQ(MarksAt(cells.Elsewhere), four) << "outside the row, column and box";
  EXPECT_EQ(MarksAt(cells.Target), four) << "the cell's own marks wait under its entry";
  for (auto cell : {cells.Row, cells.Column, cells.Box}) {
    EXPECT_NE(std::find(window.Calls.begin(), window.Calls.end(),
                        RecordingWindow::Call{"DrawCell", cell.first, cell.second}),
              window.Calls.end())
        << "redrawn without the mark";
  }
  EXPECT_EQ(std::make_pair(state.CursorX, state.CursorY), cells.Target);

  // One undo puts back the entry and every cleared peer mark.
  ASSERT_TRUE(tools.Undo());
  EXPECT_EQ(state.Marks, before);
  EXPECT_EQ(state.Entry[cells.Target.first][cells.Target.second], 0);
  ASSERT_TRUE(tools.Redo());
  EXPECT_EQ(MarksAt(cells.Row), 0);
  EXPECT_EQ(state.Entry[cells.Target.first][cells.Target.second], digit);

  // Off, as it starts: a digit leaves every other cell's marks alone.
  ASSERT_TRUE(tools.Undo());
  tools.SetRemoveMarksOnEntry(false);
  Click(cells.Target.first, cells.Target.second);
  Type(digit);
  EXPECT_EQ(state.Marks, before);
}

}  // namespace
}  // namespace gridon::testing
