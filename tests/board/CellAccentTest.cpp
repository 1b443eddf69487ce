// Tests of the comfort accents: clashes and matching digits from the entries alone, and a
// renderer with every option off drawing exactly as one without options.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RecordingSurface.h"
#include "board/BoardAccents.h"
#include "board/BoardRenderer.h"
#include "board/CellAccent.h"
#include "core/GameState.h"
#include "core/Geometry.h"

namespace gridon {
namespace {

GameState BoardWithAClash() {
  GameState state;
  ComputeCellRectangles(state);
  // 5 at (0, 0) and (7, 0) repeat in row 0; 5 at (4, 4) repeats nothing; marks 5 and 6 at (1, 1).
  state.Entry[0][0] = state.Given[0][0] = 5;
  state.Entry[7][0] = 5;
  state.Entry[4][4] = 5;
  state.Entry[2][2] = 3;
  state.Marks[1][1] = 0b110000;
  return state;
}

TEST(CellAccentTest, ClashesAndMatchesComeFromTheEntriesAlone) {
  GameState state = BoardWithAClash();
  const BoardLook look{.ShowClashes = true, .HighlightMatching = true, .MatchDigit = 5};
  const struct {
    int x;
    int y;
    CellAccent expected;
  } cases[] = {
      {0, 0, {CellTint::Clash, 0}}, {7, 0, {CellTint::Clash, 0}},      {4, 4, {CellTint::Match, 0}},
      {2, 2, {CellTint::None, 0}},  {1, 1, {CellTint::None, 0b10000}}, {8, 8, {CellTint::None, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AccentOf(state, look, c.x, c.y), c.expected) << c.x << "," << c.y;
    // Whatever the solution holds, the accent is the same.
    state.Solution[c.x][c.y] = state.Entry[c.x][c.y] == 5 ? 9 : 5;
    EXPECT_EQ(AccentOf(state, look, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
  // The same clash in a column and in a box.
  state = GameState{};
  state.Entry[3][1] = state.Entry[3][8] = 7;
  state.Entry[6][6] = state.Entry[8][8] = 2;
  for (const auto& [x, y] : {std::pair{3, 1}, {3, 8}, {6, 6}, {8, 8}}) {
    EXPECT_EQ(AccentOf(state, look, x, y).Tint, CellTint::Clash) << x << "," << y;
  }
}

TEST(CellAccentTest, WithEveryOptionOffTheRendererDrawsAsDesigned) {
  GameState state = BoardWithAClash();
  const BoardLook off{.MatchDigit = 5};
  testing::RecordingSurface designed;
  testing::RecordingSurface withLook;
  BoardRenderer plain(state, designed);
  BoardRenderer looked(state, withLook, off);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      state.CursorX = x;
      state.CursorY = y;
      for (BoardRenderer* renderer : {&plain, &looked}) {
        renderer->DrawCell();
        renderer->DrawCursor();
        renderer->DrawCellMarked();
      }
    }
  }
  EXPECT_EQ(withLook.Calls, designed.Calls);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) EXPECT_EQ(AccentOf(state, off, x, y), CellAccent{});
  }
}

// Draws the whole board as the deal does and returns the cells the next Refresh draws again.
std::vector<std::pair<int, int>> RefreshedCells(GameState& state, BoardAccents& accents,
                                                testing::RecordingSurface& surface) {
  surface.Calls.clear();
  accents.Refresh();
  std::vector<std::pair<int, int>> cells;
  for (const std::string& call : surface.Calls) {
    if (call.rfind("FillBox ", 0) != 0) continue;
    const int left = std::stoi(call.substr(8));
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        const std::string corner = std::to_string(state.CellX1[x][y] + 2) + "," +
                                   std::to_string(state.CellY1[x][y] + 2) + "-";
        if (left == state.CellX1[x][y] + 2 && call.find(corner) == 8) cells.emplace_back(x, y);
      }
    }
  }
  return cells;
}

TEST(CellAccentTest, ARefreshRedrawsOnlyTheCellsWhoseAccentChanged) {
  GameState state = BoardWithAClash();
  testing::RecordingSurface surface;
  BoardAccents accents(state, surface);
  accents.Renderer().DrawGrid();
  accents.GridDrawn();
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      state.CursorX = x;
      state.CursorY = y;
      accents.Renderer().DrawCell();
      accents.CellDrawn();
    }
  }
  state.CursorX = 4;
  state.CursorY = 4;
  accents.Renderer().DrawCursor();
  accents.CursorDrawn();
  using Cells = std::vector<std::pair<int, int>>;
  EXPECT_EQ(RefreshedCells(state, accents, surface), Cells{}) << "every option off";

  accents.Look().ShowClashes = true;
  EXPECT_EQ(RefreshedCells(state, accents, surface), (Cells{{0, 0}, {7, 0}}));
  EXPECT_EQ(RefreshedCells(state, accents, surface), Cells{}) << "nothing changed since";
  // The 5 under the cursor matches the 5 at (4, 4) and the mark 5 at (1, 1); the clashing
  // fives stay clashing.
  accents.Look().HighlightMatching = true;
  EXPECT_EQ(RefreshedCells(state, accents, surface), (Cells{{1, 1}, {4, 4}}));
  EXPECT_EQ(state.CursorX, 4) << "the cursor put back";
  accents.Look().PencilMode = true;
  EXPECT_EQ(RefreshedCells(state, accents, surface), (Cells{{4, 4}})) << "the ring";
}

// A new grid is drawn plain until the next refresh: a deal draws its cells while the rest of the
// board still holds the shuffle's working values, and a game put back while the old cursor's
// digit is still the one to match; neither may leave a stale colour behind, even when no refresh
// follows (at start-up, or on a finished game, where the cursor cannot move).
TEST(CellAccentTest, ANewGridIsDrawnPlainUntilTheNextRefresh) {
  GameState state = BoardWithAClash();
  testing::RecordingSurface surface;
  BoardAccents accents(state, surface);
  accents.Look().ShowClashes = true;
  accents.Look().HighlightMatching = true;
  state.CursorX = 4;
  state.CursorY = 4;
  accents.Refresh();  // the 5 under the cursor is the one to match
  surface.Calls.clear();
  accents.Renderer().DrawGrid();
  accents.GridDrawn();
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      state.CursorX = x;
      state.CursorY = y;
      accents.Renderer().DrawCell();
      accents.CellDrawn();
    }
  }
  for (const std::string& call : surface.Calls) {
    EXPECT_EQ(call.find("255/184/184"), std::string::npos) << call << ": a clash";
    EXPECT_EQ(call.find("223/160/160"), std::string::npos) << call << ": a clash on a given";
    EXPECT_EQ(call.find("255/236/150"), std::string::npos) << call << ": a match";
  }
  EXPECT_EQ(accents.Drawn().MatchDigit, 0);
  // The refresh once play is open brings the accents of the board as it stands.
  state.CursorX = 4;
  state.CursorY = 4;
  using Cells = std::vector<std::pair<int, int>>;
  EXPECT_EQ(RefreshedCells(state, accents, surface), (Cells{{0, 0}, {1, 1}, {4, 4}, {7, 0}}));
  EXPECT_EQ(accents.Drawn().MatchDigit, 5);
}

}  // namespace
}  // namespace gridon
