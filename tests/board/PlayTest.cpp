// Tests of play: arrow keys, digit keys, clicks, digit buttons, the completion check and nesting.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/Play.h"
#include "core/Geometry.h"
#include "support/RecordingWindow.h"
#include "support/SolutionGrid.h"

namespace gridon::testing {
namespace {

using Calls = std::vector<RecordingWindow::Call>;

// Given cells on this board: (0, 0), (4, 4) and (8, 8) are; (1, 0), (8, 0), (0, 8) are not.
bool IsGivenCell(int x, int y) { return (x + 2 * y) % 3 == 0; }

// A dealt board in play: 27 givens, every other cell empty, the cursor on (4, 4).
class PlayTest : public ::testing::Test {
 public:
  // Lays out the cell rectangles, then copies each given into Entry so the board starts as dealt.
  // For each row y, exactly three x values make x + 2y a multiple of 3, so 27 of the 81 cells hold
  // their solution digit and the other 54 hold 0.
  PlayTest() {
    ComputeCellRectangles(state);
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        state.Solution[x][y] = SolutionDigit(x, y);
        state.Given[x][y] = IsGivenCell(x, y) ? SolutionDigit(x, y) : 0;
        state.Entry[x][y] = state.Given[x][y];
      }
    }
    state.CursorX = 4;
    state.CursorY = 4;
    state.Playing = true;
  }

  // Fills every empty cell with its solution except `left`, which stays empty.
  void FillAllBut(std::pair<int, int> left) {
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        // Givens are skipped so their digits stay as dealt. Passing {-1, -1} matches no cell, so
        // the whole board is filled.
        if (state.Given[x][y] == 0 && std::pair{x, y} != left) {
          state.Entry[x][y] = state.Solution[x][y];
        }
      }
    }
  }

  void MoveCursor(int x, int y) {
    state.CursorX = x;
    state.CursorY = y;
  }

  // KeyPress can change the char code it is handed. Returning that code lets a case see whether
  // the key was swallowed (0) or passed on unchanged.
  int Press(int charCode) {
    KeyPress(state, window, charCode);
    return charCode;
  }

  // A point 20 pixels past the cell's near edge. Cells are 40 pixels wide here, so this point lies
  // inside the cell and not on a frame line.
  int CellCentre(int i) const { return CellEdge(i) + 20; }

  // What ShowWrongCells is expected to draw: all 81 cells marked, x in the outer loop and y in the
  // inner, with no other call between them.
  static Calls MarkedWalk() {
    Calls walk;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) walk.push_back({"DrawCellMarked", x, y});
    }
    return walk;
  }

  // Must stay declared before window: members are built in declaration order, and window is
  // constructed from this state.
  GameState state;
  RecordingWindow window{state};
};

// What a cursor move draws: the old cell plain, then the new one as the cursor.
Calls MoveCalls(int fromX, int fromY, int toX, int toY) {
  // The expected LetEventsRun entry carries the new position, after the new cursor is drawn.
  return {{"DrawCell", fromX, fromY}, {"DrawCursor", toX, toY}, {"LetEventsRun", toX, toY}};
}

TEST_F(PlayTest, ArrowKeysMoveTheCursorOnlyOnTheBoardWithoutModifiersDuringPlay) {
  struct Case {
    const char* name;
    // Any nonzero shiftMask refuses the move, whether 1, 2, 4 or 3 as in the cases below.
    int x, y, key, shiftMask;
    bool playing;
    int toX, toY;  // equal to (x, y) when refused
  };
  // Moves that would leave the 9 by 9 board are refused in place, as are the non-arrow code 65 and
  // any arrow once play has ended.
  const Case cases[] = {
      {"left", 4, 4, kKeyLeft, 0, true, 3, 4},
      {"right", 4, 4, kKeyRight, 0, true, 5, 4},
      {"up decreases the row", 4, 4, kKeyUp, 0, true, 4, 3},
      {"down", 4, 4, kKeyDown, 0, true, 4, 5},
      {"left into column 0", 1, 6, kKeyLeft, 0, true, 0, 6},
      {"down into row 8", 2, 7, kKeyDown, 0, true, 2, 8},
      {"left in column 0", 0, 3, kKeyLeft, 0, true, 0, 3},
      {"right in column 8", 8, 3, kKeyRight, 0, true, 8, 3},
      {"up in row 0", 5, 0, kKeyUp, 0, true, 5, 0},
      {"down in row 8", 5, 8, kKeyDown, 0, true, 5, 8},
      {"shift", 4, 4, kKeyLeft, 1, true, 4, 4},
      {"ctrl", 4, 4, kKeyRight, 2, true, 4, 4},
      {"alt", 4, 4, kKeyUp, 4, true, 4, 4},
      {"ctrl and shift", 4, 4, kKeyDown, 3, true, 4, 4},
      {"not an arrow", 4, 4, 65, 0, true, 4, 4},
      {"after the game", 4, 4, kKeyLeft, 0, false, 4, 4},
  };
  for (const Case& c : cases) {
    // Cursor, Playing and the call log are reset for each case because the state carries over from
    // the case before.
    MoveCursor(c.x, c.y);
    state.Playing = c.playing;
    window.Calls.clear();
    KeyDown(state, window, c.key, c.shiftMask);
    EXPECT_EQ(state.CursorX, c.toX) << c.name;
    EXPECT_EQ(state.CursorY, c.toY) << c.name;
    // A refused key must draw nothing at all, while a move draws exactly the three calls MoveCalls
    // builds.
    const bool moved = c.toX != c.x || c.toY != c.y;
    EXPECT_EQ(window.Calls, moved ? MoveCalls(c.x, c.y, c.toX, c.toY) : Calls{}) << c.name;
  }
}

TEST_F(PlayTest, DigitKeysWriteAndClearCellsThatAreNotGivens) {
  enum class Cell { Given, Empty, Filled };
  struct Case {
    const char* name;
    Cell cell;
    int charCode;
    bool playing;
    int entryAfter;  // -1: unchanged
    bool swallowed;
    bool drawn;
  };
  const Case cases[] = {
      {"digit on an empty cell", Cell::Empty, '7', true, 7, true, true},
      {"digit over a digit", Cell::Filled, '1', true, 1, true, true},
      {"9", Cell::Empty, '9', true, 9, true, true},
      {"0 on a filled cell empties it", Cell::Filled, '0', true, 0, true, true},
      {"0 on an empty cell redraws it", Cell::Empty, '0', true, 0, true, true},
      {"digit on a given", Cell::Given, '5', true, -1, true, false},
      {"0 on a given", Cell::Given, '0', true, -1, true, false},
      {"letter", Cell::Empty, 'a', true, -1, false, false},
      {"just below 0", Cell::Empty, '/', true, -1, false, false},
      {"just above 9", Cell::Empty, ':', true, -1, false, false},
      {"backspace", Cell::Filled, 8, true, -1, false, false},
      {"digit after the game", Cell::Empty, '7', false, -1, false, false},
      {"digit on a given after the game", Cell::Given, '7', false, -1, false, false},
  };
  for (const Case& c : cases) {
    // (4, 4) is a given, since 4 + 8 is a multiple of 3. (1, 0) is not, and its entry is reset to
    // 3 or 0 for each case because an earlier case may have written it.
    const int x = c.cell == Cell::Given ? 4 : 1;
    const int y = c.cell == Cell::Given ? 4 : 0;
    state.Entry[1][0] = c.cell == Cell::Filled ? 3 : 0;
    MoveCursor(x, y);
    state.Playing = c.playing;
    const int entryBefore = state.Entry[x][y];
    window.Calls.clear();

    const int charCodeAfter = Press(c.charCode);

    // entryAfter -1 means the cell must keep whatever it held before the key.
    EXPECT_EQ(state.Entry[x][y], c.entryAfter < 0 ? entryBefore : c.entryAfter) << c.name;
    // A handled key is swallowed even on a given. '/' and ':' sit just outside '0'..'9' and go on
    // unchanged, as does any key after the game.
    EXPECT_EQ(charCodeAfter, c.swallowed ? 0 : c.charCode) << c.name;
    // On a non-given, a handled key redraws the cell and the cursor even when '0' hits an already
    // empty cell; on a given nothing is drawn.
    const Calls drawn = {{"DrawCell", x, y}, {"DrawCursor", x, y}, {"LetEventsRun", x, y}};
    EXPECT_EQ(window.Calls, c.drawn ? drawn : Calls{}) << c.name;
    // No case here completes the board, so a digit key never changes Playing.
    EXPECT_EQ(state.Playing, c.playing) << c.name;
  }
}

TEST_F(PlayTest, CountCorrectIsZeroWhileACellIsEmptyAndOtherwiseCountsMatches) {
  // The full, correct board gives 81 matches.
  FillAllBut({-1, -1});
  EXPECT_EQ(CountCorrect(state), 81);
  // d % 9 + 1 swaps a digit for another one in 1..9: 9 becomes 1 and 4 becomes 5. (8, 0) and (0,
  // 8) are not givens, so two filled but wrong cells leave 79.
  state.Entry[8][0] = state.Entry[8][0] % 9 + 1;
  state.Entry[0][8] = state.Entry[0][8] % 9 + 1;
  EXPECT_EQ(CountCorrect(state), 79);
  state.Entry[8][8] = 0;  // even a given cell emptied counts as a board not yet full
  EXPECT_EQ(CountCorrect(state), 0);
  state.Entry[8][8] = state.Solution[8][8];
  state.Entry[1][0] = 0;
  EXPECT_EQ(CountCorrect(state), 0);
  // With an all-empty board the count is also 0.
  for (auto& column : state.Entry) column.fill(0);
  EXPECT_EQ(CountCorrect(state), 0);
}

TEST_F(PlayTest, TheLastRightDigitShowsTheBannerAndLeavesTheCursorRing) {
  // (8, 0) is left for last; writing its solution digit completes the board.
  FillAllBut({8, 0});
  MoveCursor(8, 0);
  window.Calls.clear();
  // The finishing key is swallowed, and ShowSuccess comes right after the usual cell and cursor
  // redraw.
  EXPECT_EQ(Press('0' + state.Solution[8][0]), 0);
  EXPECT_FALSE(state.Playing);
  EXPECT_EQ(window.Calls, (Calls{{"DrawCell", 8, 0},
                                 {"DrawCursor", 8, 0},
                                 {"LetEventsRun", 8, 0},
                                 {"ShowSuccess", 8, 0}}));
  // Once play has ended, a digit key goes on unswallowed, an arrow moves nothing and a digit
  // button only gives focus back; none of them draws.
  window.Calls.clear();
  EXPECT_EQ(Press('4'), '4');
  KeyDown(state, window, kKeyLeft, 0);
  DigitButtonClick(state, window, window, 4);
  EXPECT_EQ(window.Names(), std::vector<std::string>{"FocusMyFocus"});
  // The finished board keeps its last digit even though a '4' was pressed and a button clicked
  // after the end.
  EXPECT_EQ(state.Entry[8][0], state.Solution[8][0]);
}

TEST_F(PlayTest, AFullBoardWithAWrongCellIsCrossedOutAndTheCursorStaysOnTheBoard) {
  struct Case {
    const char* name;
    bool lastDigitWrong;
    bool otherCellWrong;
  };
  for (const Case& c : {Case{"last digit wrong", true, false}, Case{"other wrong", false, true},
                        Case{"both wrong", true, true}}) {
    FillAllBut({0, 8});
    // (1, 0) is not a given, so a wrong digit there makes the full board wrong even when the last
    // digit is right.
    if (c.otherCellWrong) state.Entry[1][0] = state.Solution[1][0] % 9 + 1;
    MoveCursor(0, 8);
    state.Playing = true;
    window.Calls.clear();
    // The same % 9 + 1 swap gives a wrong digit for the last cell.
    const int digit = c.lastDigitWrong ? state.Solution[0][8] % 9 + 1 : state.Solution[0][8];
    Press('0' + digit);

    // A wrong full board gets the usual redraw, then the marked walk over all 81 cells, with no
    // ShowSuccess.
    Calls expected = {{"DrawCell", 0, 8}, {"DrawCursor", 0, 8}, {"LetEventsRun", 0, 8}};
    const Calls walk = MarkedWalk();
    expected.insert(expected.end(), walk.begin(), walk.end());
    EXPECT_EQ(window.Calls, expected) << c.name;
    EXPECT_FALSE(state.Playing) << c.name;
    // The cursor stays on (0, 8), so a later move can redraw that cell as plain.
    EXPECT_EQ(state.CursorX, 0) << c.name;
    EXPECT_EQ(state.CursorY, 8) << c.name;

    // A later click draws the old cursor cell, which must be a board cell.
    window.Calls.clear();
    // MouseDown takes x and then y, so this click hits column 6, row 2. The expected move starts
    // from the (0, 8) cursor left by the verdict.
    MouseDown(state, window, 1, 0, static_cast<float>(CellCentre(6)),
              static_cast<float>(CellCentre(2)));
    EXPECT_EQ(window.Calls, MoveCalls(0, 8, 6, 2)) << c.name;
    state.Entry[1][0] = 0;
  }
}

TEST_F(PlayTest, ShowWrongCellsPutsTheCursorBackWhereItStood) {
  // Even a fully correct board gets every cell marked; the call also ends play and leaves the
  // cursor at (7, 3).
  FillAllBut({-1, -1});
  MoveCursor(7, 3);
  ShowWrongCells(state, window);
  EXPECT_EQ(window.Calls, MarkedWalk());
  EXPECT_EQ(state.CursorX, 7);
  EXPECT_EQ(state.CursorY, 3);
  EXPECT_FALSE(state.Playing);
}

TEST_F(PlayTest, AClickStrictlyInsideACellMovesTheCursorWithAnyButtonDuringAndAfterPlay) {
  struct Case {
    const char* name;
    float x, y;
    int button, shiftMask;
    bool playing;
    int toX, toY;  // -1: no cell
  };
  // A point hits a cell only when it lies strictly between the cell's edges. Column 3 runs from
  // 141 to 181, so 141.5 hits it. 141.0 on its edge misses, and so do 140.5 in the one-pixel gap
  // and 140.0 on column 2's far edge. The same holds for y: 261.5 falls between rows 5 and 6.
  const Case cases[] = {
      {"inside cell (0, 0)", 21.0f, 59.0f, 1, 0, true, 0, 0},
      {"just inside the near corner", 20.01f, 20.01f, 1, 0, true, 0, 0},
      {"inside cell (8, 8)", 381.9f, 342.5f, 1, 0, true, 8, 8},
      {"the cursor's own cell", 200.0f, 200.0f, 1, 0, true, 4, 4},
      {"cell (3, 1) past the gap", 141.5f, 80.0f, 1, 0, true, 3, 1},
      {"right button", 80.0f, 300.0f, 2, 0, true, 1, 6},
      {"middle button", 300.0f, 80.0f, 4, 0, true, 6, 1},
      {"shift held", 80.0f, 80.0f, 1, 1, true, 1, 1},
      {"after the game", 80.0f, 80.0f, 1, 0, false, 1, 1},
      {"on the board's near frame", 20.0f, 80.0f, 1, 0, true, -1, -1},
      {"on a shared frame line", 60.0f, 80.0f, 1, 0, true, -1, -1},
      {"on a shared frame line across", 80.0f, 60.0f, 1, 0, true, -1, -1},
      {"on the far edge of a block", 140.0f, 80.0f, 1, 0, true, -1, -1},
      {"in the gap between blocks", 140.5f, 80.0f, 1, 0, true, -1, -1},
      {"on the near edge of a block", 141.0f, 80.0f, 1, 0, true, -1, -1},
      {"in the gap between bands", 80.0f, 261.5f, 1, 0, true, -1, -1},
      {"on the board's far frame", 382.0f, 200.0f, 1, 0, true, -1, -1},
      {"outside the board", 10.0f, 10.0f, 1, 0, true, -1, -1},
      {"right of the board", 430.0f, 200.0f, 1, 0, true, -1, -1},
      {"negative", -80.0f, -80.0f, 1, 0, true, -1, -1},
  };
  for (const Case& c : cases) {
    // The cursor goes back to (4, 4) before each case, so every hit is drawn as a move from there.
    MoveCursor(4, 4);
    state.Playing = c.playing;
    window.Calls.clear();
    MouseDown(state, window, c.button, c.shiftMask, c.x, c.y);
    const bool hit = c.toX >= 0;
    EXPECT_EQ(state.CursorX, hit ? c.toX : 4) << c.name;
    EXPECT_EQ(state.CursorY, hit ? c.toY : 4) << c.name;
    // A miss leaves the cursor and draws nothing. Any button, a held shift and an ended game still
    // allow a hit to move the cursor.
    EXPECT_EQ(window.Calls, hit ? MoveCalls(4, 4, c.toX, c.toY) : Calls{}) << c.name;
    // Clicks never change Playing, whether the game is on or over.
    EXPECT_EQ(state.Playing, c.playing) << c.name;
  }
}

TEST_F(PlayTest, AClickAfterTheBannerDrawsBothCellsOverIt) {
  FillAllBut({1, 0});
  MoveCursor(1, 0);
  // Completing the board here ends play and draws the success banner.
  Press('0' + state.Solution[1][0]);
  window.Calls.clear();
  // Even under the banner, the click draws the old cell and the new cursor, the same three calls
  // as during play.
  MouseDown(state, window, 1, 0, 200.0f, 200.0f);  // cell (4, 4), under the banner
  EXPECT_EQ(window.Calls, MoveCalls(1, 0, 4, 4));
}

TEST_F(PlayTest, DigitButtonsActAsDigitKeysUnlessTheNoticeShowsAndAlwaysRefocus) {
  struct Case {
    const char* name;
    bool nagVisible;
    bool playing;
    int index;
    int x, y;
    int entryAfter;  // -1: unchanged
  };
  // Index 0 empties the cell and 1..9 write that digit. Indices 10 and -1 do nothing but refocus.
  const Case cases[] = {
      {"5 on an empty cell", false, true, 5, 1, 0, 5},
      {"BL empties a cell", false, true, 0, 8, 0, 0},
      {"9", false, true, 9, 1, 0, 9},
      {"on a given", false, true, 3, 4, 4, -1},
      {"BL on a given", false, true, 0, 4, 4, -1},
      {"notice showing", true, true, 5, 1, 0, -1},
      {"after the game", false, false, 5, 1, 0, -1},
      {"no such button", false, true, 10, 1, 0, -1},
      {"no such button below", false, true, -1, 1, 0, -1},
  };
  for (const Case& c : cases) {
    // (1, 0) is emptied and (8, 0) given a 2 in each case, so writing cases start from an empty
    // cell and the index-0 case has a digit to clear.
    state.Entry[1][0] = 0;
    state.Entry[8][0] = 2;
    MoveCursor(c.x, c.y);
    state.Playing = c.playing;
    // While the notice shows, a button writes nothing.
    window.NagVisible = c.nagVisible;
    const int entryBefore = state.Entry[c.x][c.y];
    window.Calls.clear();
    // The recording window is passed as both window arguments, so its single log holds the drawing
    // and the focus call in the order they happen.
    DigitButtonClick(state, window, window, c.index);
    EXPECT_EQ(state.Entry[c.x][c.y], c.entryAfter < 0 ? entryBefore : c.entryAfter) << c.name;
    // FocusMyFocus comes last in each case, after any redraw; a refused click records only that
    // call.
    const std::vector<std::string> expected =
        c.entryAfter < 0
            ? std::vector<std::string>{"FocusMyFocus"}
            : std::vector<std::string>{"DrawCell", "DrawCursor", "LetEventsRun", "FocusMyFocus"};
    EXPECT_EQ(window.Names(), expected) << c.name;
  }
}

TEST_F(PlayTest, TheLastDigitButtonEndsTheGameAndStillRefocuses) {
  FillAllBut({8, 0});
  MoveCursor(8, 0);
  // The solution digit is used as the button index, so this fills the last cell. ShowSuccess then
  // comes before the refocus.
  DigitButtonClick(state, window, window, state.Solution[8][0]);
  EXPECT_FALSE(state.Playing);
  EXPECT_EQ(window.Names(), (std::vector<std::string>{"DrawCell", "DrawCursor", "LetEventsRun",
                                                      "ShowSuccess", "FocusMyFocus"}));
}

// Events that run inside the last digit's DrawCursor: the verdict drawn afterwards always
// matches the board as it then stands.
TEST_F(PlayTest, AVerdictAfterNestedEventsMatchesTheBoardLeft) {
  struct Case {
    const char* name;
    bool lastDigitRight;
    // Runs each time the window lets events run, which happens inside the drawing of the last
    // digit and of anything nested.
    std::function<void(PlayTest&)> nested;
    int successes;
    // Counted in walks of 81 DrawCellMarked calls each.
    int markedWalks;
    bool playingAfter;
    std::pair<int, int> cursorAfter;
  };
  // The counts include verdicts drawn by nested events. A nested key that sets (8, 0) right
  // expects two ShowSuccess calls and no marked walk, though the outer digit was wrong. A click on
  // (80, 360) moves the cursor to (1, 8), and the verdict leaves it there. Emptying (1, 0) in a
  // nested event leaves the board unfinished, so no verdict is drawn and play goes on.
  const Case cases[] = {
      {"nothing nested, right", true, [](PlayTest&) {}, 1, 0, false, {8, 0}},
      {"nothing nested, wrong", false, [](PlayTest&) {}, 0, 1, false, {8, 0}},
      {"a click, right",
       true,
       [](PlayTest& t) { MouseDown(t.state, t.window, 1, 0, 80.0f, 360.0f); },
       1,
       0,
       false,
       {1, 8}},
      {"a click, wrong",
       false,
       [](PlayTest& t) { MouseDown(t.state, t.window, 1, 0, 80.0f, 360.0f); },
       0,
       1,
       false,
       {1, 8}},
      {"a nested key puts it right",
       false,
       [](PlayTest& t) { t.Press('0' + t.state.Solution[8][0]); },
       2,
       0,
       false,
       {8, 0}},
      {"a nested key puts it wrong",
       true,
       [](PlayTest& t) { t.Press('0' + t.state.Solution[8][0] % 9 + 1); },
       0,
       2,
       false,
       {8, 0}},
      {"a nested key empties another cell",
       true,
       [](PlayTest& t) {
         MouseDown(t.state, t.window, 1, 0, 80.0f, 40.0f);
         t.Press('0');
       },
       0,
       0,
       true,
       {1, 0}},
  };
  for (const Case& c : cases) {
    FillAllBut({8, 0});
    MoveCursor(8, 0);
    state.Playing = true;
    window.Calls.clear();
    // The hook captures c by reference; that is valid only while this iteration runs.
    window.OnLetEventsRun = [this, &c] { c.nested(*this); };
    // A wrong digit comes from the same % 9 + 1 swap.
    const int digit = c.lastDigitRight ? state.Solution[8][0] : state.Solution[8][0] % 9 + 1;
    Press('0' + digit);

    EXPECT_EQ(static_cast<int>(window.CallsNamed("ShowSuccess").size()), c.successes) << c.name;
    EXPECT_EQ(static_cast<int>(window.CallsNamed("DrawCellMarked").size()), 81 * c.markedWalks)
        << c.name;
    EXPECT_EQ(state.Playing, c.playingAfter) << c.name;
    EXPECT_EQ(std::pair(state.CursorX, state.CursorY), c.cursorAfter) << c.name;
    // Cleared so the hook, which holds a reference to c, is not left in the window after the loop.
    window.OnLetEventsRun = nullptr;
  }
}

}  // namespace
}  // namespace gridon::testing
