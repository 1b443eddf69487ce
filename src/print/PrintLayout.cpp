// Laying out printed boards: cells, grid lines and digits in points, scaled to each board.
#include "print/PrintLayout.h"

#include <algorithm>
#include <cmath>

namespace gridon {
namespace {

constexpr double kMargin = 48.0;
constexpr double kHeadingSize = 18.0;
constexpr double kHeadingHeight = 28.0;
constexpr double kHeadingGap = 14.0;
constexpr double kLabelSize = 13.0;
// The fill that sets givens apart, the grey the window gives them.
constexpr int kGivenGrey = 223;
// Solutions are printed at most this part of a puzzle board's size, unless that would make their
// digits too small to read.
constexpr double kSolutionScale = 0.5;
// A cell's digit is printed at this part of the cell's side, in points.
constexpr double kDigitPoints = 0.6;
// The ink of a sans-serif digit (Arial, Liberation Sans, DejaVu Sans) is about this part of its
// point size tall.
constexpr double kDigitInkPerPoint = 0.716;
// The smallest board whose digits are still 3 mm tall: 3 mm is 72 / 25.4 * 3 points.
constexpr double kSmallestReadableSide =
    9.0 * (3.0 * 72.0 / 25.4) / (kDigitPoints * kDigitInkPerPoint);

// What one board shows: the digit of each cell, which cells are given, and pencil marks.
struct BoardContent {
  const DigitGrid* Given = nullptr;
  const DigitGrid* Shown = nullptr;
  const MarkGrid* Marks = nullptr;
};

int CountGivens(const DigitGrid& given) {
  int count = 0;
  for (const auto& column : given) {
    for (std::int32_t digit : column) count += digit > 0 ? 1 : 0;
  }
  return count;
}

std::string DigitText(int digit) { return std::string(1, static_cast<char>('0' + digit)); }

void AddBoard(PrintedPage& page, const PageRect& square, const BoardContent& content) {
  page.Boards.push_back(square);
  const double cell = square.Width / 9.0;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const PageRect area = square.Cell(x, y);
      const bool given = (*content.Given)[x][y] > 0;
      if (given) page.Boxes.push_back({area, kGivenGrey});
      const int digit = (*content.Shown)[x][y];
      if (digit >= 1 && digit <= 9) {
        page.Texts.push_back({area, DigitText(digit), cell * kDigitPoints,
                              given ? TextWeight::Bold : TextWeight::Regular});
        continue;
      }
      const int marks = content.Marks == nullptr ? 0 : (*content.Marks)[x][y];
      for (int d = 1; d <= 9; ++d) {
        if ((marks & (1 << (d - 1))) == 0) continue;
        const PageRect spot{area.X + area.Width * ((d - 1) % 3) / 3.0,
                            area.Y + area.Height * ((d - 1) / 3) / 3.0, area.Width / 3.0,
                            area.Height / 3.0};
        page.Texts.push_back({spot, DigitText(d), cell * 0.22, TextWeight::Regular});
      }
    }
  }
  // Thin cell lines first, then the block lines and the frame over them.
  const double thin = std::max(0.25, cell * 0.012);
  const double thick = std::max(0.6, cell * 0.05);
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 0; k <= 9; ++k) {
      const bool block = k % 3 == 0;
      if (block != (pass == 1)) continue;
      const double x = square.X + square.Width * k / 9.0;
      const double y = square.Y + square.Height * k / 9.0;
      const double width = block ? thick : thin;
      page.Lines.push_back({x, square.Y, x, square.Y + square.Height, width});
      page.Lines.push_back({square.X, y, square.X + square.Width, y, width});
    }
  }
}

void AddHeading(PrintedPage& page, PageSize size, double top, const std::string& text) {
  page.Texts.push_back({{kMargin, top, size.Width - 2 * kMargin, kHeadingHeight},
                        text,
                        kHeadingSize,
                        TextWeight::Bold});
}

// Numbered boards in a grid: `Columns` across, each board in a slot with a gap of a tenth of
// the board around it and a number line of a sixth above it.
struct BoardGrid {
  int Columns = 1;
  int Rows = 1;
  double Side = 0.0;
  PageRect Area;  // the slots together
};

constexpr double kSlotWidth = 1.1;
constexpr double kSlotHeight = 1.27;

// The largest boards, no larger than `largest`, that fit `count` to `area` with `columns`
// across, the slots spread over the whole area.
BoardGrid FitBoards(int count, int columns, const PageRect& area, double largest) {
  BoardGrid grid;
  grid.Columns = columns;
  grid.Rows = (count + columns - 1) / columns;
  grid.Side = std::min(
      {area.Width / grid.Columns / kSlotWidth, area.Height / grid.Rows / kSlotHeight, largest});
  grid.Area = area;
  return grid;
}

// The same boards in slots just large enough, the grid centred across the top of `area`.
BoardGrid Packed(BoardGrid grid, const PageRect& area) {
  const double width = grid.Columns * grid.Side * kSlotWidth;
  grid.Area = {area.X + (area.Width - width) / 2.0, area.Y, width,
               grid.Rows * grid.Side * kSlotHeight};
  return grid;
}

// The number of columns that gives `count` boards the largest side, no larger than `largest`; on
// a tie (boards at their largest), the squarest grid with no empty row.
BoardGrid LargestGrid(int count, const PageRect& area, double largest) {
  BoardGrid best;
  for (int columns = 1; columns <= count; ++columns) {
    const BoardGrid grid = FitBoards(count, columns, area, largest);
    const bool tie = std::abs(grid.Side - best.Side) < 1e-9;
    if (grid.Side > best.Side + 1e-9 ||
        (tie && std::abs(grid.Columns - grid.Rows) < std::abs(best.Columns - best.Rows))) {
      best = grid;
    }
  }
  return best;
}

// Places board `index` of a grid and its number above it.
PageRect PlaceBoard(PrintedPage& page, const BoardGrid& grid, int index, const std::string& label,
                    const std::string& level = {}) {
  const double slotWidth = grid.Area.Width / grid.Columns;
  const double slotHeight = grid.Area.Height / grid.Rows;
  const int column = index % grid.Columns;
  const int row = index / grid.Columns;
  const double labelHeight = grid.Side * 0.17;
  const double x = grid.Area.X + slotWidth * column + (slotWidth - grid.Side) / 2.0;
  const double y =
      grid.Area.Y + slotHeight * row + (slotHeight - grid.Side - labelHeight) / 2.0 + labelHeight;
  // Never larger than the page's heading.
  if (level.empty()) {
    page.Texts.push_back({{x, y - labelHeight, grid.Side, labelHeight},
                          label,
                          std::min(labelHeight * 0.6, kLabelSize),
                          TextWeight::Bold});
    return {x, y, grid.Side, grid.Side};
  }
  // The number and the level under it share the number's line.
  const double numberHeight = labelHeight * 0.6;
  const double levelHeight = labelHeight - numberHeight;
  page.Texts.push_back({{x, y - labelHeight, grid.Side, numberHeight},
                        label,
                        std::min(numberHeight * 0.8, kLabelSize),
                        TextWeight::Bold});
  page.Texts.push_back({{x, y - levelHeight, grid.Side, levelHeight},
                        level,
                        std::min(levelHeight * 0.75, kLabelSize * 0.75),
                        TextWeight::Regular});
  return {x, y, grid.Side, grid.Side};
}

// The part of the page below a heading.
PageRect BelowHeading(PageSize size) {
  const double top = kMargin + kHeadingHeight + kHeadingGap;
  return {kMargin, top, size.Width - 2 * kMargin, size.Height - top - kMargin};
}

}  // namespace

std::string GameHeading(int givens) {
  return "Gridon puzzle with " + std::to_string(givens) + " clues";
}

PrintedPage LayOutGamePage(const GameState& state, PrintContent content, PageSize page) {
  PrintedPage printed;
  const double room = kHeadingHeight + kHeadingGap;
  // Centred on the page, with room for the heading above it and as much again below.
  const double side =
      std::max(0.0, std::min(page.Width - 2 * kMargin, page.Height - 2 * kMargin - 2 * room));
  const PageRect square{(page.Width - side) / 2.0, (page.Height - side) / 2.0, side, side};
  AddHeading(printed, page, square.Y - room, GameHeading(CountGivens(state.Given)));
  const bool entries = content == PrintContent::WithEntries;
  AddBoard(printed, square,
           {&state.Given, entries ? &state.Entry : &state.Given, entries ? &state.Marks : nullptr});
  return printed;
}

std::vector<PrintedPage> LayOutPuzzleSheet(const std::vector<DealtPuzzle>& puzzles, int clues,
                                           int perPage, PageSize page,
                                           const std::vector<std::string>& levels) {
  std::vector<PrintedPage> pages;
  const int count = static_cast<int>(puzzles.size());
  if (count == 0) return pages;
  perPage = perPage == kSmallSheetPage ? kSmallSheetPage : kLargeSheetPage;
  const bool landscape = page.Width > page.Height;
  const int columns = perPage == kSmallSheetPage ? 2 : (landscape ? 3 : 2);
  const PageRect area = BelowHeading(page);
  const BoardGrid puzzleGrid = FitBoards(perPage, columns, area, area.Width);
  const std::string heading = "Gridon puzzles with " + std::to_string(clues) + " clues";

  for (int first = 0; first < count; first += perPage) {
    PrintedPage& printed = pages.emplace_back();
    AddHeading(printed, page, kMargin, heading);
    for (int k = first; k < std::min(count, first + perPage); ++k) {
      const DealtPuzzle& puzzle = puzzles[static_cast<std::size_t>(k)];
      const auto slot = static_cast<std::size_t>(k);
      const PageRect square =
          PlaceBoard(printed, puzzleGrid, k - first, "Puzzle " + std::to_string(k + 1),
                     slot < levels.size() ? levels[slot] : std::string());
      AddBoard(printed, square, {&puzzle.Given, &puzzle.Given, nullptr});
    }
  }

  // Solutions smaller than the puzzles, but never with digits under 3 mm: as many to a page as
  // keep them that large, over as few pages as that allows.
  const double largest = std::max(puzzleGrid.Side * kSolutionScale, kSmallestReadableSide);
  BoardGrid best;
  for (int perSolutionPage = count; perSolutionPage >= 1; --perSolutionPage) {
    best = LargestGrid(perSolutionPage, area, largest);
    if (best.Side >= kSmallestReadableSide - 1e-9) break;
  }
  const int solutionsPerPage = best.Columns * best.Rows;
  for (int first = 0; first < count; first += solutionsPerPage) {
    const int onPage = std::min(count - first, solutionsPerPage);
    const BoardGrid solutionGrid = Packed(LargestGrid(onPage, area, best.Side), area);
    PrintedPage& solutions = pages.emplace_back();
    AddHeading(solutions, page, kMargin, "Solutions");
    for (int k = first; k < first + onPage; ++k) {
      const DealtPuzzle& puzzle = puzzles[static_cast<std::size_t>(k)];
      const PageRect square = PlaceBoard(solutions, solutionGrid, k - first, std::to_string(k + 1));
      AddBoard(solutions, square, {&puzzle.Given, &puzzle.Solution, nullptr});
    }
  }
  return pages;
}

}  // namespace gridon
