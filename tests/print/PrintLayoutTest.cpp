// Printed pages as laid out: where the boards go, what each cell shows, how a sheet is paged.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "print/PrintLayout.h"

namespace gridon {
namespace {

// A4 in points, at 72 to the inch, portrait and then landscape.
constexpr PageSize kA4{595.28, 841.89};
constexpr PageSize kA4Landscape{841.89, 595.28};

// A full valid grid: row y holds (x + 3y + y/3) mod 9, plus 1.
int GridDigit(int x, int y) { return (x + 3 * y + y / 3) % 9 + 1; }

// A game in play: 30 givens, a few entries, pencil marks in two empty cells and in one filled
// cell (whose marks the entry hides).
GameState GameInPlay() {
  GameState state;
  int givens = 0;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      state.Solution[x][y] = GridDigit(x, y);
      // The condition holds for 32 cells: 27 in columns 0 to 7, and (8,0), (8,2), (8,4), (8,6) and
      // (8,8). The cap of 30 is reached at (8,4), so (8,6) and (8,8) stay empty. This is why (8,8)
      // can take an entry below, and why the count is checked to be exactly 30.
      if ((x * 7 + y * 4) % 8 < 3 && givens < 30) {
        state.Given[x][y] = GridDigit(x, y);
        state.Entry[x][y] = GridDigit(x, y);
        ++givens;
      }
    }
  }
  EXPECT_EQ(givens, 30);
  state.Entry[1][0] = 7;
  state.Entry[8][8] = 2;
  // Bit d-1 holds mark d. Neither (0,1) nor (2,2) meets the given condition above, so both cells
  // are empty.
  state.Marks[0][1] = 0b100000101;  // 1, 3 and 9
  state.Marks[2][2] = 0b000010000;  // 5
  state.Marks[1][0] = 0b000000011;  // under the entry 7
  return state;
}

// The texts on `page` inside each cell of board `board`, keyed by cell (x, y).
std::map<std::pair<int, int>, std::vector<PageText>> TextsByCell(const PrintedPage& page,
                                                                 std::size_t board) {
  std::map<std::pair<int, int>, std::vector<PageText>> cells;
  // at() throws if the page has fewer boards than the index asks for.
  const PageRect square = page.Boards.at(board);
  for (const PageText& text : page.Texts) {
    const double cx = text.Area.X + text.Area.Width / 2;
    const double cy = text.Area.Y + text.Area.Height / 2;
    if (!square.Contains(cx, cy)) continue;
    // The text's centre is scaled by 9 over the board's size. On a board 450 wide, a centre 275
    // from the left edge gives 275*9/450 = 5.5, so the text falls in column 5.
    cells[{static_cast<int>((cx - square.X) * 9 / square.Width),
           static_cast<int>((cy - square.Y) * 9 / square.Height)}]
        .push_back(text);
  }
  return cells;
}

bool Inside(const PageRect& inner, const PageRect& outer) {
  // The 1e-6 slack lets a rectangle lying exactly on the outer edge count as inside despite
  // rounding in the layout's arithmetic.
  return inner.X >= outer.X - 1e-6 && inner.Y >= outer.Y - 1e-6 &&
         inner.X + inner.Width <= outer.X + outer.Width + 1e-6 &&
         inner.Y + inner.Height <= outer.Y + outer.Height + 1e-6;
}

bool Overlap(const PageRect& a, const PageRect& b) {
  // The comparisons are strict, so two rectangles that only share an edge do not overlap.
  return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

TEST(PrintLayoutTest, TheGameIsLargeAndCentredUnderALineNamingItsGivens) {
  for (const PageSize size : {kA4, kA4Landscape}) {
    const PrintedPage page = LayOutGamePage(GameInPlay(), PrintContent::GivensOnly, size);
    ASSERT_EQ(page.Boards.size(), 1U);
    const PageRect board = page.Boards[0];
    EXPECT_NEAR(board.X + board.Width / 2, size.Width / 2, 1e-6);
    EXPECT_NEAR(board.Y + board.Height / 2, size.Height / 2, 1e-6);
    // The board takes at least 60% of the page's shorter side, which is 0.6 * 595.28 ≈ 357 points
    // in both orientations.
    EXPECT_GE(board.Width, 0.6 * std::min(size.Width, size.Height));
    // A 36-point (half-inch) margin on every side, which takes 72 points off each dimension.
    EXPECT_TRUE(Inside(board, {36, 36, size.Width - 72, size.Height - 72}));
    const auto heading = std::find_if(page.Texts.begin(), page.Texts.end(), [](const auto& t) {
      return t.Text == "Gridon puzzle with 30 clues";
    });
    ASSERT_NE(heading, page.Texts.end());
    // The heading's bottom must be at or above the board's top.
    EXPECT_LE(heading->Area.Y + heading->Area.Height, board.Y);
  }
}

TEST(PrintLayoutTest, GivensOnlyShowsTheGivensInBoldOnGrey) {
  const GameState state = GameInPlay();
  const PrintedPage page = LayOutGamePage(state, PrintContent::GivensOnly, kA4);
  const auto cells = TextsByCell(page, 0);
  int greyBoxes = 0;
  // Any box darker than white (Grey below 255) counts, and there must be one for each of the 30
  // givens.
  for (const PageBox& box : page.Boxes) greyBoxes += box.Grey < 255 ? 1 : 0;
  EXPECT_EQ(greyBoxes, 30);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const auto found = cells.find({x, y});
      if (state.Given[x][y] == 0) {
        // In GivensOnly, non-given cells print nothing at all. This includes (1,0), which holds an
        // entry and hidden marks.
        EXPECT_EQ(found, cells.end()) << "entry or mark printed at " << x << "," << y;
        continue;
      }
      ASSERT_NE(found, cells.end()) << x << "," << y;
      ASSERT_EQ(found->second.size(), 1U);
      EXPECT_EQ(found->second[0].Text, std::to_string(state.Given[x][y]));
      EXPECT_EQ(found->second[0].Weight, TextWeight::Bold);
      const auto grey = std::find_if(page.Boxes.begin(), page.Boxes.end(), [&](const auto& b) {
        // A grey box for the given must lie wholly within that cell.
        return b.Grey < 255 && Inside(b.Area, page.Boards[0].Cell(x, y));
      });
      EXPECT_NE(grey, page.Boxes.end()) << "given not set apart at " << x << "," << y;
    }
  }
}

TEST(PrintLayoutTest, WithEntriesShowsEntriesAndThePencilMarksOfEmptyCellsInTheirPlaces) {
  const GameState state = GameInPlay();
  const PrintedPage page = LayOutGamePage(state, PrintContent::WithEntries, kA4);
  const auto cells = TextsByCell(page, 0);
  // The player's entries, in regular weight.
  for (const auto& cell : {std::pair{1, 0}, std::pair{8, 8}}) {
    // at() throws if nothing was printed in the cell.
    ASSERT_EQ(cells.at(cell).size(), 1U);
    EXPECT_EQ(cells.at(cell)[0].Text, std::to_string(state.Entry[cell.first][cell.second]));
    EXPECT_EQ(cells.at(cell)[0].Weight, TextWeight::Regular);
  }
  // Marks: small, mark d in row (d-1)/3, column (d-1)%3 of the cell.
  const PageRect cell = page.Boards[0].Cell(0, 1);
  const auto& marks = cells.at({0, 1});
  ASSERT_EQ(marks.size(), 3U);
  for (const PageText& mark : marks) {
    const int d = std::stoi(mark.Text);
    EXPECT_TRUE(d == 1 || d == 3 || d == 9) << d;
    // A mark must be under a third of the cell's height, so the 3×3 array of marks fits.
    EXPECT_LT(mark.PointSize, cell.Height / 3);
    const double cx = mark.Area.X + mark.Area.Width / 2 - cell.X;
    const double cy = mark.Area.Y + mark.Area.Height / 2 - cell.Y;
    // The mark's centre is scaled by 3 over the cell's size. Mark 9 must land in column 2, row 2,
    // and mark 3 in column 2, row 0.
    EXPECT_EQ(static_cast<int>(cx * 3 / cell.Width), (d - 1) % 3) << d;
    EXPECT_EQ(static_cast<int>(cy * 3 / cell.Height), (d - 1) / 3) << d;
  }
  ASSERT_EQ(cells.at({2, 2}).size(), 1U);
  EXPECT_EQ(cells.at({2, 2})[0].Text, "5");
  // Every printed cell is a given, one of the two entries or one of the two marked cells.
  int givens = 0;
  for (const auto& [where, texts] : cells) givens += state.Given[where.first][where.second] ? 1 : 0;
  // The 4 are the entries at (1,0) and (8,8) and the marked cells (0,1) and (2,2). Marks under the
  // entry at (1,0) add no cell.
  EXPECT_EQ(cells.size(), static_cast<std::size_t>(givens + 4));
}

std::vector<DealtPuzzle> SheetOf(int count) {
  std::vector<DealtPuzzle> sheet(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        sheet[k].Solution[x][y] = GridDigit(x, y);
        // For each column, three of the nine rows satisfy the test, so every puzzle has 27 givens.
        // The pattern shifts with k, so each puzzle's givens differ from the one before.
        if ((x + y + k) % 3 == 0) sheet[k].Given[x][y] = GridDigit(x, y);
      }
    }
  }
  return sheet;
}

TEST(PrintLayoutTest, ASheetHasItsPuzzlesFourOrSixToAPageThenItsSolutionsReadablySmaller) {
  // 3 mm in points; a sans-serif digit's ink is about 0.716 of its point size.
  const double readable = 3.0 * 72.0 / 25.4;
  const struct {
    int count;
    int perPage;
    PageSize size;
    int solutionPages;
  } cases[] = {{1, 4, kA4, 1},   {4, 4, kA4, 1},           {7, 4, kA4, 2},
               {6, 6, kA4, 1},   {7, 6, kA4, 2},           {60, 6, kA4, 10},
               {60, 4, kA4, 10}, {13, 6, kA4Landscape, 3}, {5, 4, kA4Landscape, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.count) + ", " + std::to_string(c.perPage) +
                 " to a page, width " + std::to_string(c.size.Width));
    const auto pages = LayOutPuzzleSheet(SheetOf(c.count), 30, c.perPage, c.size);
    // This is rounding-up division: 7 puzzles at 4 to a page take (7+3)/4 = 2 pages.
    const int puzzlePages = (c.count + c.perPage - 1) / c.perPage;
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(puzzlePages + c.solutionPages));
    const PageRect printable{36, 36, c.size.Width - 72, c.size.Height - 72};
    // The number of solutions on a full solutions page is taken from the first solutions page and
    // assumed for the rest.
    const std::size_t solutionsPerPage = pages[static_cast<std::size_t>(puzzlePages)].Boards.size();
    for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
      const PrintedPage& page = pages[static_cast<std::size_t>(p)];
      const bool solutions = p >= puzzlePages;
      // Counting from 0: on the second page at 4 to a page, the puzzles are numbered from 4.
      const int firstNumber =
          solutions ? (p - puzzlePages) * static_cast<int>(solutionsPerPage) : p * c.perPage;
      const int perPage = solutions ? static_cast<int>(solutionsPerPage) : c.perPage;
      // The last page holds the remainder. For 7 puzzles at 4 to a page, page 1 holds min(4, 7-4)
      // = 3 boards.
      const int expected = std::min(perPage, c.count - firstNumber);
      ASSERT_EQ(page.Boards.size(), static_cast<std::size_t>(expected)) << "page " << p;
      for (std::size_t b = 0; b < page.Boards.size(); ++b) {
        EXPECT_TRUE(Inside(page.Boards[b], printable)) << "page " << p << " board " << b;
        for (std::size_t o = 0; o < b; ++o) {
          EXPECT_FALSE(Overlap(page.Boards[b], page.Boards[o])) << p << ": " << b << "/" << o;
        }
        // Numbered to match: the number stands just above its board.
        const int number = firstNumber + static_cast<int>(b) + 1;
        const std::string label =
            solutions ? std::to_string(number) : "Puzzle " + std::to_string(number);
        const auto found = std::find_if(page.Texts.begin(), page.Texts.end(), [&](const auto& t) {
          // The label's bottom must lie within one point above the board's top, and its left edge
          // must line up with the board's.
          return t.Text == label && t.Area.Y + t.Area.Height <= page.Boards[b].Y + 1e-6 &&
                 t.Area.Y + t.Area.Height >= page.Boards[b].Y - 1 &&
                 std::abs(t.Area.X - page.Boards[b].X) < 1e-6;
        });
        EXPECT_NE(found, page.Texts.end()) << label;
      }
      if (!solutions) continue;
      // Every digit of each solution, none under 3 mm tall.
      for (std::size_t b = 0; b < page.Boards.size(); ++b) {
        const auto cells = TextsByCell(page, b);
        // All 81 cells of a solution are printed.
        ASSERT_EQ(cells.size(), 81U) << "page " << p << " board " << b;
        for (const auto& [where, texts] : cells) {
          for (const PageText& text : texts) {
            ASSERT_GE(text.PointSize * 0.716, readable - 1e-9) << "page " << p;
          }
        }
      }
    }
    // Solution boards are no wider than puzzle boards.
    EXPECT_LE(pages.back().Boards[0].Width, pages.front().Boards[0].Width);
  }
}

}  // namespace
}  // namespace gridon
