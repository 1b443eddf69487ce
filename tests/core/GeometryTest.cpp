// Tests of the board geometry: shared edges inside a block, the extra pixel between blocks.
#include <gtest/gtest.h>

#include "core/GameState.h"
#include "core/Geometry.h"

namespace gridon {
namespace {

class GeometryTest : public ::testing::Test {
 protected:
  // Runs before each test, so every test reads freshly computed rectangles.
  void SetUp() override { ComputeCellRectangles(state_); }
  GameState state_;
};

TEST_F(GeometryTest, EdgesFollowTheTableForEveryRowAndColumn) {
  // Rows and columns share one set of edges. Each cell spans 40 pixels, and each block's first
  // cell starts one pixel past the previous block's far edge: 140 then 141, 261 then 262. The
  // loops also check index 9, one past the ninth cell.
  const int nearEdge[10] = {20, 60, 100, 141, 181, 221, 262, 302, 342, 383};
  const int farEdge[10] = {60, 100, 140, 181, 221, 261, 302, 342, 382, 423};
  for (int x = 0; x <= 9; ++x) {
    for (int y = 0; y <= 9; ++y) {
      EXPECT_EQ(state_.CellX1[x][y], nearEdge[x]) << x << "," << y;
      EXPECT_EQ(state_.CellX2[x][y], farEdge[x]) << x << "," << y;
      EXPECT_EQ(state_.CellY1[x][y], nearEdge[y]) << x << "," << y;
      EXPECT_EQ(state_.CellY2[x][y], farEdge[y]) << x << "," << y;
    }
  }
}

TEST_F(GeometryTest, CellsShareEdgesInsideABlockAndLeaveAPixelBetweenBlocks) {
  // Inside a block, one cell's far edge is the next cell's near edge.
  EXPECT_EQ(state_.CellX2[0][0], state_.CellX1[1][0]);  // both 60
  EXPECT_EQ(state_.CellX2[2][0], 140);
  EXPECT_EQ(state_.CellX1[3][0], 141);
  EXPECT_EQ(state_.CellY2[0][5], 261);
  EXPECT_EQ(state_.CellY1[0][6], 262);
  EXPECT_EQ(state_.CellX1[0][0], 20);
  EXPECT_EQ(state_.CellX2[8][8], 382);
  EXPECT_EQ(state_.CellY2[8][8], 382);
}

TEST(GameStateTest, StartsEmpty) {
  const GameState state;
  EXPECT_EQ(state.CursorX, 0);
  EXPECT_FALSE(state.QuitFlag);
  EXPECT_FALSE(state.Playing);
  // Puzzles holds kLibrarySize + 1 lines, so a puzzle number from 1 indexes it directly; slot 0
  // starts empty.
  ASSERT_EQ(state.Puzzles.size(), static_cast<std::size_t>(kLibrarySize + 1));
  EXPECT_TRUE(state.Puzzles[0].empty());
  EXPECT_EQ(state.ClueIndex(36, 0), 0);
}

}  // namespace
}  // namespace gridon
