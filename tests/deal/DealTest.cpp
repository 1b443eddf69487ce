// Tests of the deal: the order rule, the pick, the decoding, the shuffle, the set-up and its draws.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/RandomSource.h"
#include "deal/Deal.h"
#include "deal/DealFixture.h"
#include "library/PuzzleLine.h"

namespace gridon::testing {
namespace {

// The largest float just below the float nearest 1/3. Each nextafter constant pairs with the
// constant after it, so every third boundary is tested from both sides.
const float kBelowOneThird = std::nextafter(1.0f / 3.0f, 0.0f);
const float kOneThird = 1.0f / 3.0f;  // the float is a hair above 1/3
const float kBelowTwoThirds = std::nextafter(2.0f / 3.0f, 0.0f);
const float kTwoThirds = 2.0f / 3.0f;  // the float is a hair above 2/3
const float kBelowOne = std::nextafter(1.0f, 0.0f);

// Draws that fall in third a of [0, 1): its bottom, its middle and its top.
std::array<float, 3> DrawsInThird(int a) {
  // Any a other than 0 or 1 takes the default branch, so a = 2 and any out-of-range value give the
  // top third's draws.
  switch (a) {
    case 0:
      return {0.0f, 0.17f, kBelowOneThird};
    case 1:
      return {kOneThird, 0.5f, kBelowTwoThirds};
    default:
      return {kTwoThirds, 0.83f, kBelowOne};
  }
}

// Each of the nine rows is checked with all nine pairings of bottom, middle and top draws in its
// two thirds. A threshold off by one float at 1/3 or 2/3 fails here.
TEST(OrderFromDrawsTest, FollowsTheRuleOverItsWholeTable) {
  struct Row {
    int a;
    int b;
    Order order;
  };
  // In every row the order's first element equals a, so r1 alone picks the leading index and r2
  // only arranges the other two.
  const Row table[] = {
      {0, 0, {0, 1, 2}}, {0, 1, {0, 1, 2}}, {0, 2, {0, 2, 1}}, {1, 0, {1, 0, 2}}, {1, 1, {1, 2, 0}},
      {1, 2, {1, 2, 0}}, {2, 0, {2, 0, 1}}, {2, 1, {2, 1, 0}}, {2, 2, {2, 0, 1}},
  };
  for (const Row& row : table) {
    for (float r1 : DrawsInThird(row.a)) {
      for (float r2 : DrawsInThird(row.b)) {
        EXPECT_EQ(OrderFromDraws(r1, r2), row.order)
            << "a=" << row.a << " b=" << row.b << " r1=" << r1 << " r2=" << r2;
      }
    }
  }
}

TEST(OrderFromDrawsTest, FavoursTheThreeRotations) {
  // Over an even grid of draw pairs the rotations come out twice as often as the swaps.
  std::map<Order, int> seen;
  for (int i = 0; i < 30; ++i) {
    // Midpoints (i + 0.5) / 30 put exactly ten draws in each third and none on a boundary, so each
    // (a, b) cell of the table gets 100 pairs. A rotation fills two cells (200) and a swap one
    // (100), for 900 in all.
    for (int j = 0; j < 30; ++j) ++seen[OrderFromDraws((i + 0.5f) / 30, (j + 0.5f) / 30)];
  }
  // All six orders must appear before their counts are compared.
  ASSERT_EQ(seen.size(), 6u);
  for (const Order rotation : {Order{0, 1, 2}, Order{1, 2, 0}, Order{2, 0, 1}}) {
    EXPECT_EQ(seen[rotation], 200);
  }
  for (const Order swap : {Order{0, 2, 1}, Order{1, 0, 2}, Order{2, 1, 0}}) {
    EXPECT_EQ(seen[swap], 100);
  }
}

// Where old column or row i of the line lands, for orders all (0, 1, 2) or all (2, 0, 1).
using Placement = std::array<int, 9>;
constexpr Placement kUnshuffled = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// The rotation (2, 0, 1) is applied to the groups of three and to the lines inside each group. New
// group 0 takes old 6..8 as 8, 6, 7; new group 1 takes old 0..2 as 2, 0, 1; new group 2 takes old
// 3..5 as 5, 3, 4.
constexpr Placement kAllRotatedTwice = {8, 6, 7, 2, 0, 1, 5, 3, 4};  // new i shows old [i]

TEST_F(DealTest, OrderDrawsBelowOneThirdLeaveTheLineUnshuffledAndAtTwoThirdsRotateIt) {
  const std::string line = FixtureLine(36);
  AddPuzzle(36, 1, line);
  struct Case {
    float orderDraw;
    Placement oldOfNew;
  };
  // Both draws of every order pair take the same value. Below 1/3 that hits row (0, 0) of the
  // table, the identity. From 2/3 up it hits row (2, 2), giving (2, 0, 1) for all eight orders.
  for (const Case& c : {Case{0.0f, kUnshuffled}, Case{kBelowOneThird, kUnshuffled},
                        Case{kTwoThirds, kAllRotatedTwice}, Case{kBelowOne, kAllRotatedTwice}}) {
    ScriptedDraws draws(DealDrawsOf(0.0f, c.orderDraw));
    DealNewPuzzle(state, window, window, draws, clock);
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        // The line is read column by column as 9 * column + row, so each new cell must show the
        // character at its old column and old row.
        const char character = line[9 * c.oldOfNew[x] + c.oldOfNew[y]];
        const int digit = std::abs(SignedCellValue(character));
        // The sign of the decoded value marks a given; the absolute value is the solution digit
        // either way.
        const int given = IsGivenCharacter(character) ? digit : 0;
        ASSERT_EQ(state.Solution[x][y], digit) << "draw " << c.orderDraw << " at " << x << y;
        ASSERT_EQ(state.Given[x][y], given) << "draw " << c.orderDraw << " at " << x << y;
        // A fresh deal starts the entries as exactly the givens, with 0 in every other cell.
        ASSERT_EQ(state.Entry[x][y], given) << "draw " << c.orderDraw << " at " << x << y;
      }
    }
  }
}

TEST_F(DealTest, EachOrderMovesItsOwnGroup) {
  // One order at a time set to (1, 2, 0), all others (0, 1, 2): draws a = 1, b = 1.
  const std::string line = FixtureLine(30);
  AddPuzzle(36, 1, line);
  struct Case {
    const char* name;
    int firstDraw;  // index in the 17 draws of the pair that makes the order
    Placement oldColumnOfNew;
    Placement oldRowOfNew;
  };
  // The order pairs follow the pick draw at index 0, in the order S, B, C0, C1, C2, R0, R1, R2. S
  // and B move whole groups of three columns or rows; each Cn or Rn moves only the three lines
  // inside group n.
  const Case cases[] = {
      {"S", 1, {3, 4, 5, 6, 7, 8, 0, 1, 2}, kUnshuffled},
      {"B", 3, kUnshuffled, {3, 4, 5, 6, 7, 8, 0, 1, 2}},
      {"C0", 5, {1, 2, 0, 3, 4, 5, 6, 7, 8}, kUnshuffled},
      {"C1", 7, {0, 1, 2, 4, 5, 3, 6, 7, 8}, kUnshuffled},
      {"C2", 9, {0, 1, 2, 3, 4, 5, 7, 8, 6}, kUnshuffled},
      {"R0", 11, kUnshuffled, {1, 2, 0, 3, 4, 5, 6, 7, 8}},
      {"R1", 13, kUnshuffled, {0, 1, 2, 4, 5, 3, 6, 7, 8}},
      {"R2", 15, kUnshuffled, {0, 1, 2, 3, 4, 5, 7, 8, 6}},
  };
  for (const Case& c : cases) {
    std::vector<float> values = DealDrawsOf(0.0f, 0.0f);
    // Setting both draws of one pair to 0.5 lands in cell (1, 1) of the table, the order (1, 2,
    // 0). Every other draw stays 0, the identity, so only that pair's group moves.
    values[c.firstDraw] = 0.5f;
    values[c.firstDraw + 1] = 0.5f;
    ScriptedDraws draws(values);
    DealNewPuzzle(state, window, window, draws, clock);
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        const char character = line[9 * c.oldColumnOfNew[x] + c.oldRowOfNew[y]];
        ASSERT_EQ(state.Solution[x][y], std::abs(SignedCellValue(character)))
            << c.name << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(DealTest, ACharacterDecodesToItsSignedValueWhereverCellZeroLands) {
  struct Case {
    char first;
    float orderDraw;
    int landsAt;  // column and row that old (0, 0) moves to
    int solution;
    int given;
  };
  const Case cases[] = {
      {'C', 0.0f, 0, 3, 3},      {'7', 0.0f, 0, 7, 0}, {'C', kBelowOne, 4, 3, 3},
      {'7', kBelowOne, 4, 7, 0}, {'A', 0.0f, 0, 1, 1}, {'I', 0.0f, 0, 9, 9},
      {'1', 0.0f, 0, 1, 0},      {'9', 0.0f, 0, 9, 0},
  };
  for (const Case& c : cases) {
    std::string line = FixtureLine(30);
    line[0] = c.first;
    // Each case overwrites puzzle 1 and rebuilds the index, so only this altered line can be
    // picked.
    state.Puzzles[1] = line;
    state.ClueIndex.Clear();
    state.ClueIndex.Add(36, 1);
    ScriptedDraws draws(DealDrawsOf(0.0f, c.orderDraw));
    DealNewPuzzle(state, window, window, draws, clock);
    EXPECT_EQ(state.Solution[c.landsAt][c.landsAt], c.solution) << c.first;
    EXPECT_EQ(state.Given[c.landsAt][c.landsAt], c.given) << c.first;
    EXPECT_EQ(state.Entry[c.landsAt][c.landsAt], c.given) << c.first;
  }
}

TEST_F(DealTest, ThePickDrawChoosesAPuzzleFromFirstToLastNeverPastIt) {
  struct Case {
    int count;
    float draw;
    int expectedSlot;
  };
  // The expected slot is the draw times the count, plus one, truncated: 0.5 of 3 gives 2. The
  // largest draw below one must stay at the count, even for 10000, and never reach count + 1.
  const Case cases[] = {
      {1, 0.0f, 1},
      {1, kBelowOne, 1},
      {3, 0.0f, 1},
      {3, kBelowOneThird, 1},
      {3, 0.5f, 2},
      {3, kBelowOne, 3},
      {2000, kBelowOne, 2000},
      {10000, kBelowOne, 10000},
      {10000, 0.0f, 1},
  };
  for (const Case& c : cases) {
    state.ClueIndex.Clear();
    for (int number = 1; number <= c.count; ++number) {
      // Neighbouring puzzles differ in every digit, so the board names the puzzle picked.
      state.Puzzles[static_cast<std::size_t>(number)] = FixtureLine(30, number % 9);
      state.ClueIndex.Add(36, number);
    }
    // Order draws of 0 leave the line unshuffled, so board cell j is character j of the picked
    // line, at column j / 9 and row j % 9.
    ScriptedDraws draws(DealDrawsOf(c.draw, 0.0f));
    DealNewPuzzle(state, window, window, draws, clock);
    const std::string expected = FixtureLine(30, c.expectedSlot % 9);
    for (int j = 0; j < 81; ++j) {
      ASSERT_EQ(state.Solution[j / 9][j % 9], std::abs(SignedCellValue(expected[j])))
          << c.count << " puzzles, draw " << c.draw;
    }
  }
}

TEST_F(DealTest, TakesOneDrawThenReseedsFromTheClockThenSixteenDraws) {
  AddPuzzle(36, 1, FixtureLine(36));
  ScriptedDraws draws;
  DealNewPuzzle(state, window, window, draws, clock);
  std::vector<std::string> expected = {"Draw", "Seed"};
  expected.insert(expected.end(), 16, "Draw");
  // With no values scripted the source still logs every call: the pick draw, the reseed, then the
  // sixteen order draws.
  EXPECT_EQ(draws.Log, expected);
  EXPECT_EQ(draws.Seeds, std::vector<float>{43200.5f});
}

// The number of givens tells the puzzles of this library apart whatever the shuffle did.
void AddPuzzlesWithDistinctGivens(GameState& state, int count) {
  for (int number = 1; number <= count; ++number) {
    state.Puzzles[static_cast<std::size_t>(number)] = FixtureLine(20 + number);
    // All are listed under 30 givens whatever they hold, so the number of givens on the board
    // names the pick: puzzle n shows 20 + n.
    state.ClueIndex.Add(30, number);
  }
}

TEST_F(DealTest, WithTheSourceInAKnownStateThePickIsFixedAndTheShuffleFollowsTheClock) {
  AddPuzzlesWithDistinctGivens(state, 16);
  window.Checked = {{30, true}};
  for (std::int32_t seed : {-1, -2, -3, -4, -5}) {
    RandomSource expectedSource;
    expectedSource.Restart(seed);
    // This mirrors the pick: the first draw after Restart, scaled by 16 plus one and truncated,
    // gives the puzzle number.
    const int expectedGivens = 20 + static_cast<int>(expectedSource.Draw() * 16 + 1);

    std::set<DigitGrid> solutions;
    for (float seconds : {100.0f, 200.0f, 86399.0f}) {
      RandomSource random;
      random.Restart(seed);
      // The pick takes the source's next draw before the reseed, so it depends on the seed alone.
      // The shuffle's draws follow the reseed from this clock reading.
      DealNewPuzzle(state, window, window, random, FixedClock(seconds));
      EXPECT_EQ(CountGivens(state), expectedGivens) << "seed " << seed << ", clock " << seconds;
      solutions.insert(state.Solution);
    }
    // The same picked puzzle under three clock readings must give three distinct solution grids.
    EXPECT_EQ(solutions.size(), 3u) << "seed " << seed;
  }
}

bool IsValidGrid(const DigitGrid& grid) {
  for (int i = 0; i < 9; ++i) {
    std::set<int> column;
    std::set<int> row;
    std::set<int> block;
    for (int j = 0; j < 9; ++j) {
      column.insert(grid[i][j]);
      row.insert(grid[j][i]);
      // Set i collects column i, row i and block i. The block starts at column 3 * (i % 3), row 3
      // * (i / 3); for example, i = 4 is the centre block, columns and rows 3 to 5.
      block.insert(grid[3 * (i % 3) + j % 3][3 * (i / 3) + j / 3]);
    }
    // The column must hold 1 to 9 exactly; the row and block are then compared with it.
    if (column != std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} || row != column || block != column) {
      return false;
    }
  }
  return true;
}

TEST_F(DealTest, EveryRandomDealIsAValidGridWithItsGivensShownAndTheRestEmpty) {
  AddPuzzle(33, 7, FixtureLine(33, 4));
  window.Checked = {{33, true}};
  RandomSource random;
  random.Restart(-99);
  std::set<DigitGrid> solutions;
  for (int deal = 0; deal < 200; ++deal) {
    // The cursor is moved before each deal so that the centring checked below is the deal's own
    // doing.
    state.CursorX = deal % 9;
    state.CursorY = 8 - deal % 9;
    DealNewPuzzle(state, window, window, random, FixedClock(static_cast<float>(deal)));
    ASSERT_TRUE(IsValidGrid(state.Solution));
    ASSERT_EQ(CountGivens(state), 33);
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        ASSERT_EQ(state.Entry[x][y], state.Given[x][y]);
        ASSERT_TRUE(state.Given[x][y] == 0 || state.Given[x][y] == state.Solution[x][y]);
      }
    }
    ASSERT_EQ(state.CursorX, 4);
    ASSERT_EQ(state.CursorY, 4);
    ASSERT_TRUE(state.Playing);
    solutions.insert(state.Solution);
  }
  // From a single puzzle the clock reseed must vary the shuffle enough for over 150 distinct grids
  // in 200 deals.
  EXPECT_GT(solutions.size(), 150u);
}

TEST_F(DealTest, DrawsTheGridThenEveryCellColumnByColumnThenTheCursorOnTheCentre) {
  AddPuzzle(36, 1, FixtureLine(36));
  state.CursorX = 8;
  state.CursorY = 2;
  ScriptedDraws draws;
  DealNewPuzzle(state, window, window, draws, clock);

  std::vector<RecordingWindow::Call> expected = {
      {"ClearSurface", 8, 2}, {"DrawGrid", 8, 2}, {"LetEventsRun", 8, 2}};
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) expected.push_back({"DrawCell", x, y});
  }
  expected.push_back({"DrawCursor", 4, 4});
  expected.push_back({"LetEventsRun", 4, 4});
  EXPECT_EQ(window.Calls, expected);
  EXPECT_TRUE(state.Playing);
}

TEST_F(DealTest, TheFirstCheckedDifficultyItemGivesTheNumberOfGivens) {
  for (int clues = 25; clues <= 36; ++clues) {
    // Each puzzle's number equals its given count, so CountGivens shows which list the deal used.
    AddPuzzle(clues, clues, FixtureLine(clues));
  }
  struct Case {
    std::map<int, bool> checked;
    int expectedGivens;
  };
  // Items are read in ascending key order and unchecked ones are skipped, so 31 wins over 35. Keys
  // outside 25..36, like 24 and 37, are passed over, leaving 26.
  const Case cases[] = {
      {{{25, true}}, 25},
      {{{36, true}}, 36},
      {{{30, true}}, 30},
      {{{29, false}, {31, true}, {35, true}}, 31},
      {{{24, true}, {37, true}, {26, true}}, 26},  // only 25..36 are Difficulty items
  };
  for (const Case& c : cases) {
    window.Checked = c.checked;
    ScriptedDraws draws;
    DealNewPuzzle(state, window, window, draws, clock);
    EXPECT_EQ(CountGivens(state), c.expectedGivens);
    EXPECT_TRUE(state.Playing);
  }
}

TEST_F(DealTest, ADealDuringAGameDiscardsItsEntries) {
  AddPuzzle(36, 1, FixtureLine(36));
  ScriptedDraws first;
  DealNewPuzzle(state, window, window, first, clock);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      // Entries are placed only in the open cells; the second deal must replace them all with its
      // own givens.
      if (state.Given[x][y] == 0) state.Entry[x][y] = 5;
    }
  }
  ScriptedDraws second;
  DealNewPuzzle(state, window, window, second, clock);
  EXPECT_EQ(state.Entry, state.Given);
  EXPECT_TRUE(state.Playing);
}

// Every way the deal can find nothing to deal: it stops on the cleared, drawn grid with play
// closed, takes no further draw, and reads nothing outside the library.
TEST_F(DealTest, WithNothingUsableToDealItStopsOnTheEmptyGridWithPlayClosed) {
  struct Case {
    const char* name;
    std::map<int, bool> checked;
    std::vector<std::int32_t> listed;  // puzzle numbers listed under 30 givens
    std::string line;                  // the line of puzzle 1
    bool drawsTaken;
  };
  const std::string good = FixtureLine(30);
  const auto with = [&good](std::size_t position, char character) {
    std::string line = good;
    line[position] = character;
    return line;
  };
  // The first two cases stop before any draw. The others take the pick draw, then find the listed
  // number or its line unusable.
  const Case cases[] = {
      {"no item checked", {}, {1}, good, false},
      {"no puzzle with 30 givens", {{30, true}}, {}, good, false},
      {"number 0 listed", {{30, true}}, {0}, good, true},
      {"number past the library", {{30, true}}, {kLibrarySize + 1}, good, true},
      {"negative number", {{30, true}}, {-5}, good, true},
      {"empty line", {{30, true}}, {1}, "", true},
      {"short line", {{30, true}}, {1}, good.substr(0, 80), true},
      {"character past I", {{30, true}}, {1}, with(0, 'J'), true},
      {"character below 1", {{30, true}}, {1}, with(80, '0'), true},
      {"lowercase letter", {{30, true}}, {1}, with(40, 'a'), true},
  };
  for (const Case& c : cases) {
    // Each case builds its own state and recorder, so no puzzle, index entry or call log carries
    // over from an earlier case.
    GameState fresh;
    ComputeCellRectangles(fresh);
    RecordingWindow recorder(fresh);
    recorder.Checked = c.checked;
    fresh.Puzzles[1] = c.line;
    for (std::int32_t number : c.listed) fresh.ClueIndex.Add(30, number);
    // A game in play beforehand.
    for (auto& column : fresh.Entry) column.fill(4);
    for (auto& column : fresh.Given) column.fill(4);
    for (auto& column : fresh.Solution) column.fill(6);
    fresh.CursorX = 2;
    fresh.CursorY = 7;
    fresh.Playing = true;

    ScriptedDraws draws;
    DealNewPuzzle(fresh, recorder, recorder, draws, clock);

    EXPECT_FALSE(fresh.Playing) << c.name;
    EXPECT_EQ(fresh.Entry, DigitGrid{}) << c.name;
    EXPECT_EQ(fresh.Given, DigitGrid{}) << c.name;
    // The solution grid is left as it was, unlike Entry and Given, which are cleared.
    EXPECT_EQ(fresh.Solution[3][3], 6) << c.name;
    EXPECT_EQ(fresh.CursorX, 2) << c.name;
    EXPECT_EQ(fresh.CursorY, 7) << c.name;
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{"ClearSurface", "DrawGrid", "LetEventsRun"}))
        << c.name;
    // Draws are logged exactly in the cases that reach the pick.
    EXPECT_EQ(draws.Log.empty(), !c.drawsTaken) << c.name;
  }
}

}  // namespace
}  // namespace gridon::testing
