// Printed pages as shapes and texts: the game on the board, and a sheet of puzzles with their
// solutions. The printer side only paints what this lays out.
#pragma once

#include <string>
#include <vector>

#include "core/GameState.h"
#include "deal/Deal.h"

namespace gridon {

// Page geometry in points (1/72 inch) from the paper's top-left corner, y downwards.
struct PageRect {
  double X = 0.0;
  double Y = 0.0;
  double Width = 0.0;
  double Height = 0.0;

  bool Contains(double x, double y) const {
    return x >= X && x < X + Width && y >= Y && y < Y + Height;
  }
  // The cell (x, y) of a board laid out in this square.
  PageRect Cell(int x, int y) const {
    return {X + Width * x / 9.0, Y + Height * y / 9.0, Width / 9.0, Height / 9.0};
  }
};

struct PageSize {
  double Width = 0.0;
  double Height = 0.0;
};

// A filled rectangle without outline; Grey runs from 0 (black) to 255 (white).
struct PageBox {
  PageRect Area;
  int Grey = 255;
};

// A black line with square ends.
struct PageLine {
  double X1 = 0.0;
  double Y1 = 0.0;
  double X2 = 0.0;
  double Y2 = 0.0;
  double Width = 0.0;
};

enum class TextWeight { Regular, Bold };

// Black text centred in its area.
struct PageText {
  PageRect Area;
  std::string Text;
  double PointSize = 0.0;
  TextWeight Weight = TextWeight::Regular;
};

// One page: boxes first, then lines, then texts.
struct PrintedPage {
  std::vector<PageBox> Boxes;
  std::vector<PageLine> Lines;
  std::vector<PageText> Texts;
  // The square of each board on the page, in the order they are numbered.
  std::vector<PageRect> Boards;
};

// Puzzles to a page: the two layouts a sheet offers.
inline constexpr int kSmallSheetPage = 4;
inline constexpr int kLargeSheetPage = 6;

// Givens alone, a fresh copy to solve on paper; or with the player's entries and pencil marks.
enum class PrintContent { GivensOnly, WithEntries };

// The line that names a game by its number of givens.
std::string GameHeading(int givens);

// The game on the board, large and centred, under a line naming it by its number of givens.
PrintedPage LayOutGamePage(const GameState& state, PrintContent content, PageSize page);

// The puzzles `perPage` to a page (4 or 6), numbered from 1, then their solutions, smaller and
// numbered to match, on as few pages as keep their digits at least 3 mm tall. With `levels` (one
// name a puzzle), each puzzle's level stands under its number.
std::vector<PrintedPage> LayOutPuzzleSheet(const std::vector<DealtPuzzle>& puzzles, int clues,
                                           int perPage, PageSize page,
                                           const std::vector<std::string>& levels = {});

}  // namespace gridon
