// The board renderer: paints the grid, the cells and the success banner from the game state.
#include "board/BoardRenderer.h"

#include <cmath>
#include <string>

namespace gridon {
namespace {

constexpr Colour kFrameColour{191, 191, 0};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kBarColour{0, 0, 255};
constexpr Colour kGivenFill{223, 223, 223};
constexpr Colour kPlainFill{255, 255, 255};
constexpr Colour kCursorColour{0, 127, 191};
constexpr Colour kCrossColour{255, 0, 0};
constexpr Colour kBannerColour{191, 191, 191};
constexpr Colour kBannerTextColour{0, 127, 0};
// Pencil marks: a violet apart from the black digits, the grey givens and the blue ring.
constexpr Colour kMarkColour{112, 48, 176};
// The comfort options' colours, plain and given: a digit that clashes, one that matches the
// cursor's, the ninth of a matching mark, and the ring while digits write marks.
constexpr Colour kClashFill{255, 184, 184};
constexpr Colour kClashGivenFill{223, 160, 160};
constexpr Colour kMatchFill{255, 236, 150};
constexpr Colour kMatchGivenFill{223, 206, 128};
constexpr Colour kPencilRingColour = kMarkColour;

// Marks sit in a 3 x 3 pattern of ninths nine pixels square, from L + 7 to R - 7: one pixel clear
// of the ring's inner edge (L + 6), so they stay clear of the ring whether or not it is drawn.
constexpr int kMarkInset = 7;
constexpr int kMarkPitch = 9;
// A mark's ink takes its ninth but the last row, which keeps it off the mark below and the lowest
// off the ring: eight pixels tall, as small as a digit stays easy to read. The surface keeps a
// pixel spare around the box it is given, so that box starts a row higher, on the row the mark
// above leaves free.
constexpr int kMarkBoxRaise = 1;

// The banner's text is this many points larger than the board's font.
constexpr double kBannerExtraPoints = 16.0;

// Half-way values go to the even neighbour (14.5 -> 14, 15.5 -> 16), written out so that the
// result does not depend on the floating-point rounding mode in force.
double RoundHalfToEven(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  if (fraction < 0.5) return lower;
  if (fraction > 0.5) return lower + 1.0;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

struct CellBox {
  int L;
  int T;
  int R;
  int B;
};

CellBox CursorCell(const GameState& state) {
  const int x = state.CursorX;
  const int y = state.CursorY;
  return {state.CellX1[x][y], state.CellY1[x][y], state.CellX2[x][y], state.CellY2[x][y]};
}

Colour FillColour(const GameState& state) {
  return state.Given[state.CursorX][state.CursorY] > 0 ? kGivenFill : kPlainFill;
}

Colour FillColour(const GameState& state, const CellAccent& accent) {
  const bool given = state.Given[state.CursorX][state.CursorY] > 0;
  switch (accent.Tint) {
    case CellTint::Clash:
      return given ? kClashGivenFill : kClashFill;
    case CellTint::Match:
      return given ? kMatchGivenFill : kMatchFill;
    case CellTint::None:
      break;
  }
  return FillColour(state);
}

// The cell's digit in black at (L + 14, T + 10); an empty cell shows no text.
void ApplyDigitRule(const GameState& state, Surface& surface, const CellBox& cell) {
  const std::int32_t digit = state.Entry[state.CursorX][state.CursorY];
  if (digit <= 0) return;
  surface.SetTextPosition(cell.L + 14, cell.T + 10);
  surface.DrawText(std::to_string(digit));
}

// The cell's pencil marks, shown only while it is neither a given nor filled. Marks touch no text
// setting, so a cell without marks draws exactly as it would without them.
void ApplyMarkRule(const GameState& state, Surface& surface, const CellBox& cell,
                   std::uint16_t matching = 0) {
  const int x = state.CursorX;
  const int y = state.CursorY;
  const std::uint16_t marks = state.Marks[x][y];
  if (marks == 0 || state.Given[x][y] != 0 || state.Entry[x][y] != 0) return;
  for (int digit = 1; digit <= 9; ++digit) {
    if ((marks & (1u << (digit - 1))) == 0) continue;
    const int left = cell.L + kMarkInset + kMarkPitch * ((digit - 1) % 3);
    const int top = cell.T + kMarkInset + kMarkPitch * ((digit - 1) / 3);
    if ((matching & (1u << (digit - 1))) != 0) {
      surface.FillBox(left, top, left + kMarkPitch - 1, top + kMarkPitch - 1, kMatchFill);
    }
    surface.DrawMark(left, top - kMarkBoxRaise, left + kMarkPitch - 1, top + kMarkPitch - 1,
                     std::to_string(digit), kMarkColour);
  }
}

}  // namespace

void BoardRenderer::DrawGrid() {
  surface_.Clear();
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const int left = state_.CellX1[x][y];
      const int top = state_.CellY1[x][y];
      const int right = state_.CellX2[x][y];
      const int bottom = state_.CellY2[x][y];
      surface_.OutlineBox(left, top, right, bottom, kFrameColour);
      surface_.FillBox(left + 2, top + 2, right - 2, bottom - 2, kBlack);
    }
  }
  // Bars two pixels thick over every block boundary and the board's outer frame; index 9 of
  // the tables holds the board's far edge.
  const int nearEdge = state_.CellX1[0][0];
  const int farEdge = state_.CellX1[9][0];
  for (int k = 0; k <= 9; k += 3) {
    const int edge = state_.CellX1[k][0];
    surface_.FillBox(nearEdge - 1, edge - 1, farEdge, edge, kBarColour);
    surface_.FillBox(edge - 1, nearEdge - 1, edge, farEdge, kBarColour);
  }
}

void BoardRenderer::DrawCell() {
  const CellBox cell = CursorCell(state_);
  const CellAccent accent = Accent();
  surface_.SetTextColour(kBlack);
  surface_.FillBox(cell.L + 2, cell.T + 2, cell.R - 2, cell.B - 2, FillColour(state_, accent));
  ApplyMarkRule(state_, surface_, cell, accent.MatchingMarks);
  ApplyDigitRule(state_, surface_, cell);
}

void BoardRenderer::DrawCursor() {
  const CellBox cell = CursorCell(state_);
  const CellAccent accent = Accent();
  const bool pencil = look_ != nullptr && look_->PencilMode;
  surface_.SetTextColour(kBlack);
  surface_.FillBox(cell.L + 2, cell.T + 2, cell.R - 2, cell.B - 2,
                   pencil ? kPencilRingColour : kCursorColour);
  surface_.FillBox(cell.L + 6, cell.T + 6, cell.R - 6, cell.B - 6, FillColour(state_, accent));
  ApplyMarkRule(state_, surface_, cell, accent.MatchingMarks);
  ApplyDigitRule(state_, surface_, cell);
}

CellAccent BoardRenderer::Accent() const {
  if (look_ == nullptr) return {};
  return AccentOf(state_, *look_, state_.CursorX, state_.CursorY);
}

void BoardRenderer::DrawCellMarked() {
  const CellBox cell = CursorCell(state_);
  const auto [L, T, R, B] = cell;
  surface_.SetTextColour(kBlack);
  surface_.FillBox(L + 2, T + 2, R - 2, B - 2, FillColour(state_));
  const int x = state_.CursorX;
  const int y = state_.CursorY;
  if (state_.Entry[x][y] != state_.Solution[x][y]) {
    // Two strokes, each three one-pixel lines side by side.
    surface_.Line(L + 2, T + 2, R - 2, B - 2, kCrossColour);
    surface_.Line(L + 3, T + 2, R - 2, B - 3, kCrossColour);
    surface_.Line(L + 2, T + 3, R - 3, B - 2, kCrossColour);
    surface_.Line(R - 2, T + 2, L + 2, B - 2, kCrossColour);
    surface_.Line(R - 3, T + 2, L + 2, B - 3, kCrossColour);
    surface_.Line(R - 2, T + 3, L + 3, B - 2, kCrossColour);
  } else {
    // Marks never share a cell with a cross.
    ApplyMarkRule(state_, surface_, cell);
  }
  ApplyDigitRule(state_, surface_, cell);
}

void BoardRenderer::ShowSuccess() {
  // The band covers rows 3 to 5 from the left edge of column 0 to the right edge of column 8.
  surface_.FillBox(state_.CellX1[0][0], state_.CellY1[0][3], state_.CellX2[8][0],
                   state_.CellY2[0][5], kBannerColour);
  surface_.SetTextColour(kBannerTextColour);
  surface_.SetTextPosition(state_.CellX1[1][0] + 20, state_.CellY1[0][4] - 2);
  const double remembered = RoundHalfToEven(surface_.FontSize());
  surface_.SetFontSize(surface_.FontSize() + kBannerExtraPoints);
  surface_.DrawText("SUCCESS!!!");
  surface_.SetFontSize(remembered);
}

}  // namespace gridon
