// Dealing a new puzzle: the pick, the decoding, the eight random orders, the shuffle, the set-up.
#include "deal/Deal.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameConstants.h"
#include "library/PuzzleLine.h"

namespace gridon {
namespace {

constexpr int kCentre = 4;

// Working and shuffled grids hold signed cell values: -d for a given d, d for a hidden d.
using SignedGrid = DigitGrid;

// The eight orders, in the sequence they are drawn.
struct Orders {
  Order Stacks{};
  Order Bands{};
  std::array<Order, 3> Columns{};  // one per new stack
  std::array<Order, 3> Rows{};     // one per new band
};

// 0 to 2 for a draw below 1; a draw outside [0, 1) is held to the ends rather than trusted.
int ThirdOf(float r) { return std::clamp(static_cast<int>(3.0 * static_cast<double>(r)), 0, 2); }

// The number of givens of the first checked Difficulty item, 0 when none is checked.
int CheckedClueCount(const GameHost& host) {
  for (int clues = kFewestDifficultyGivens; clues <= kMostDifficultyGivens; ++clues) {
    if (host.IsNewCluesChecked(clues)) return clues;
  }
  return 0;
}

// k = r * n + 1 truncated, 1..n. Computed in double so that the largest draw below 1 cannot
// round up to n + 1 in single precision, and held to 1..n besides.
int PickSlot(float r, int count) {
  const auto k = static_cast<std::int64_t>(static_cast<double>(r) * count + 1.0);
  return static_cast<int>(std::clamp<std::int64_t>(k, 1, count));
}

// The library checks only let well-formed lines in; this keeps a bad index entry or line from
// reading outside the library or putting digits outside 0..9 on the board.
std::optional<std::string_view> UsableLine(const PuzzleLines& puzzles, std::int32_t puzzleNumber) {
  if (puzzleNumber < 1 || static_cast<std::size_t>(puzzleNumber) >= puzzles.size()) {
    return std::nullopt;
  }
  const std::string_view line = puzzles[static_cast<std::size_t>(puzzleNumber)];
  if (line.size() < kPuzzleLineLength) return std::nullopt;
  for (int j = 0; j < kPuzzleLineLength; ++j) {
    if (!IsGivenCharacter(line[j]) && !IsHiddenCharacter(line[j])) return std::nullopt;
  }
  return line;
}

Orders DrawOrders(DealDraws& draws) {
  const auto next = [&draws] {
    const float r1 = draws.Draw();
    const float r2 = draws.Draw();
    return OrderFromDraws(r1, r2);
  };
  Orders orders;
  orders.Stacks = next();
  orders.Bands = next();
  for (auto& order : orders.Columns) order = next();
  for (auto& order : orders.Rows) order = next();
  return orders;
}

SignedGrid Shuffle(const SignedGrid& working, const Orders& orders) {
  SignedGrid shuffled{};
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const int stack = x / 3;
      const int band = y / 3;
      const int oldX = 3 * orders.Stacks[stack] + orders.Columns[stack][x % 3];
      const int oldY = 3 * orders.Bands[band] + orders.Rows[band][y % 3];
      shuffled[x][y] = working[oldX][oldY];
    }
  }
  return shuffled;
}

// Decodes a puzzle line into a working grid, column by column.
void Decode(std::string_view line, SignedGrid& working) {
  for (int j = 0; j < kPuzzleLineLength; ++j) working[j / 9][j % 9] = SignedCellValue(line[j]);
}

}  // namespace

Order OrderFromDraws(float r1, float r2) {
  const int a = ThirdOf(r1);
  int b = ThirdOf(r2);
  if (b == a) ++b;
  if (b > 2) b = 0;
  return {a, b, 3 - a - b};
}

void DealNewPuzzle(GameState& state, BoardDrawing& board, GameHost& host, RandomSource& random,
                   const Clock& clock) {
  RandomSourceDraws draws(random);
  DealNewPuzzle(state, board, host, draws, clock);
}

void DealNewPuzzle(GameState& state, BoardDrawing& board, GameHost& host, DealDraws& draws,
                   const Clock& clock) {
  DealNewPuzzle(state, board, host, draws, clock, state.ClueIndex);
}

void DealNewPuzzle(GameState& state, BoardDrawing& board, GameHost& host, RandomSource& random,
                   const Clock& clock, const ClueIndexTable& index) {
  RandomSourceDraws draws(random);
  DealNewPuzzle(state, board, host, draws, clock, index);
}

void DealNewPuzzle(GameState& state, BoardDrawing& board, GameHost& host, DealDraws& draws,
                   const Clock& clock, const ClueIndexTable& index) {
  // The old game is being discarded: keys that arrive while the grid is drawn must not finish
  // it and paint its verdict over the new grid.
  state.Playing = false;
  board.ClearSurface();
  board.DrawGrid();

  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      state.Entry[x][y] = 0;
      state.Given[x][y] = 0;
      state.Marks[x][y] = 0;
    }
  }

  // Each stop below leaves the empty grid with play closed, even if a deal run while the grid
  // was drawn opened it: keys must not go to a board with no puzzle on it.
  const int clues = CheckedClueCount(host);
  if (clues == 0) {
    state.Playing = false;
    return;
  }
  const int count = index(clues, 0);
  if (count <= 0) {
    state.Playing = false;
    return;
  }
  const int slot = PickSlot(draws.Draw(), count);
  draws.SeedFromClock(clock.SecondsSinceMidnight());
  const std::optional<std::string_view> line = UsableLine(state.Puzzles, index(clues, slot));
  if (!line) {
    state.Playing = false;
    return;
  }

  // The working grid lives in Entry until the set-up overwrites it.
  Decode(*line, state.Entry);
  const SignedGrid shuffled = Shuffle(state.Entry, DrawOrders(draws));

  for (state.CursorX = 0; state.CursorX < 9; ++state.CursorX) {
    for (state.CursorY = 0; state.CursorY < 9; ++state.CursorY) {
      const std::int32_t value = shuffled[state.CursorX][state.CursorY];
      const std::int32_t digit = value < 0 ? -value : value;
      state.Solution[state.CursorX][state.CursorY] = digit;
      state.Entry[state.CursorX][state.CursorY] = 0;
      if (value < 0) {
        state.Given[state.CursorX][state.CursorY] = digit;
        state.Entry[state.CursorX][state.CursorY] = digit;
      }
      board.DrawCell();
    }
  }

  state.CursorX = kCentre;
  state.CursorY = kCentre;
  // Play opens before the cursor is drawn: events that run at the end of DrawCursor find the new
  // puzzle set up and open, so a key typed then goes to it, and a game that such events finish
  // or replace is not reopened behind their back.
  state.Playing = true;
  board.DrawCursor();
}

std::optional<DealtPuzzle> DealPuzzle(const PuzzleLines& puzzles, const ClueIndexTable& clueIndex,
                                      int clues, DealDraws& draws, const Clock& clock) {
  const int count = clueIndex(clues, 0);
  if (count <= 0) return std::nullopt;
  const int slot = PickSlot(draws.Draw(), count);
  draws.SeedFromClock(clock.SecondsSinceMidnight());
  const std::int32_t number = clueIndex(clues, slot);
  const std::optional<std::string_view> line = UsableLine(puzzles, number);
  if (!line) return std::nullopt;

  SignedGrid working{};
  Decode(*line, working);
  const SignedGrid shuffled = Shuffle(working, DrawOrders(draws));
  DealtPuzzle dealt;
  dealt.PuzzleNumber = number;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const std::int32_t value = shuffled[x][y];
      dealt.Solution[x][y] = value < 0 ? -value : value;
      dealt.Given[x][y] = value < 0 ? -value : 0;
    }
  }
  return dealt;
}

}  // namespace gridon
