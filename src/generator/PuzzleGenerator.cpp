// The puzzle generator: one random given, then an exhaustive search in a fixed order that turns
// a cell into a given for every further solution it meets, until the solution is unique.
#include "generator/PuzzleGenerator.h"

#include <array>
#include <bit>
#include <bitset>
#include <string>

namespace gridon {
namespace {

constexpr int kCells = 81;
constexpr int kLastCell = 80;
// The search redraws the board and yields when this many steps have passed since the last time.
constexpr std::int32_t kStepsPerRedraw = 100000;
// Bit e of a used mask stands for digit e (1..9).
constexpr std::uint32_t kDigitBits = 0x3FEu;

// Cell number t = 9x + y names column x = t div 9, row y = t mod 9: the order of a puzzle line.
constexpr int ColumnOf(int t) { return t / 9; }
constexpr int RowOf(int t) { return t % 9; }

// The three used masks that cover a cell: its column (0..8), its row (9..17), its block (18..26).
struct CellUnits {
  std::uint8_t Column;
  std::uint8_t Row;
  std::uint8_t Block;
};

constexpr std::array<CellUnits, kCells> MakeCellUnits() {
  std::array<CellUnits, kCells> units{};
  for (int t = 0; t < kCells; ++t) {
    const int x = ColumnOf(t);
    const int y = RowOf(t);
    units[t] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(9 + y),
                static_cast<std::uint8_t>(18 + 3 * (x / 3) + y / 3)};
  }
  return units;
}

constexpr std::array<CellUnits, kCells> kCellUnits = MakeCellUnits();

using UsedMasks = std::array<std::uint32_t, 27>;
using Board = std::array<std::uint8_t, kCells>;

// k * r formed exactly in double precision, then truncated toward zero.
int Scaled(int k, float r) { return static_cast<int>(k * static_cast<double>(r)); }

std::uint32_t UsedAt(const UsedMasks& masks, int t) {
  const CellUnits& units = kCellUnits[t];
  return masks[units.Column] | masks[units.Row] | masks[units.Block];
}

void Mark(UsedMasks& masks, int t, std::uint32_t digitBit) {
  const CellUnits& units = kCellUnits[t];
  masks[units.Column] |= digitBit;
  masks[units.Row] |= digitBit;
  masks[units.Block] |= digitBit;
}

void Unmark(UsedMasks& masks, int t, std::uint32_t digitBit) {
  const CellUnits& units = kCellUnits[t];
  masks[units.Column] &= ~digitBit;
  masks[units.Row] &= ~digitBit;
  masks[units.Block] &= ~digitBit;
}

// The cursor fields are the loop variables, so they stand at (9, 9) afterwards.
void DrawWholeBoard(GameState& state, GameWindow& window) {
  for (state.CursorX = 0; state.CursorX <= 8; ++state.CursorX) {
    for (state.CursorY = 0; state.CursorY <= 8; ++state.CursorY) window.DrawCell();
  }
}

// The search works on compact copies of Entry and Given; the state gets them back before every
// redraw and on return, the only moments anyone else can look at the board.
void CopyToState(const Board& entry, const Board& given, GameState& state) {
  for (int t = 0; t < kCells; ++t) {
    state.Entry[ColumnOf(t)][RowOf(t)] = entry[t];
    state.Given[ColumnOf(t)][RowOf(t)] = given[t];
  }
}

// The cell of the added given: pairs of draws (column, then row) until the cell holds another
// digit in the new solution than in the saved one and is neither (0, 0) nor (8, 8). Two different
// solutions differ in at least four cells, so a qualifying cell always exists.
int DrawCellForNewGiven(RandomSource& random, const Board& entry, const Board& saved) {
  for (;;) {
    const int a = Scaled(9, random.Draw());
    const int b = Scaled(9, random.Draw());
    const int t = 9 * a + b;
    if (entry[t] != saved[t] && t != kLastCell && t != 0) return t;
  }
}

}  // namespace

GenerationCounts GeneratePuzzleCounted(GameState& state, GameWindow& window, RandomSource& random,
                                       std::int32_t n) {
  // Set-up 1 and 2. The seed is formed in 64 bits so that no puzzle number overflows.
  random.Restart(static_cast<std::int32_t>(-static_cast<std::int64_t>(n)));
  window.SetTitle("Gridon 1.0 - #" + std::to_string(n));

  // 3: advance the sequence until 80 of the 81 values 1..81 have come up.
  {
    std::bitset<kCells> seen;
    int distinct = 0;
    while (distinct < kCells - 1) {
      const int v = Scaled(81, random.Draw()) + 1;
      if (!seen.test(static_cast<std::size_t>(v - 1))) {
        seen.set(static_cast<std::size_t>(v - 1));
        ++distinct;
      }
    }
  }

  // 4 and 5: the empty board, drawn.
  for (int x = 0; x <= 8; ++x) {
    for (int y = 0; y <= 8; ++y) {
      state.Entry[x][y] = 0;
      state.Given[x][y] = 0;
    }
  }
  UsedMasks masks{};
  DrawWholeBoard(state, window);

  // 6: the first given, never in cell 0 or cell 80; both draws of a pair are taken first.
  int firstCell = 0;
  int firstDigit = 0;
  for (;;) {
    firstCell = Scaled(81, random.Draw());
    firstDigit = Scaled(9, random.Draw()) + 1;
    if (firstCell == 0 || firstCell == kLastCell) continue;
    if ((UsedAt(masks, firstCell) & (1u << firstDigit)) != 0) continue;
    break;
  }
  Mark(masks, firstCell, 1u << firstDigit);
  state.Entry[ColumnOf(firstCell)][RowOf(firstCell)] = firstDigit;
  state.Given[ColumnOf(firstCell)][RowOf(firstCell)] = firstDigit;
  state.CursorX = ColumnOf(firstCell);
  state.CursorY = RowOf(firstCell);
  window.DrawCell();

  // 7: the search.
  Board entry{};
  Board given{};
  Board saved{};
  entry[firstCell] = static_cast<std::uint8_t>(firstDigit);
  given[firstCell] = static_cast<std::uint8_t>(firstDigit);
  bool found = false;
  std::int32_t counter = 0;
  std::int64_t redraws = 0;
  std::int32_t solutionsMet = 0;
  // Where the cursor fields stand; -1 while they still hold what the set-up or a redraw left.
  int cursorCell = -1;
  int t = 0;

  const auto returnEarly = [&] {
    CopyToState(entry, given, state);
    if (cursorCell >= 0) {
      state.CursorX = ColumnOf(cursorCell);
      state.CursorY = RowOf(cursorCell);
    }
    return GenerationCounts{redraws * kStepsPerRedraw + counter, solutionsMet, false};
  };

  for (;;) {
    // Step 1 and 2.
    if (++counter > kStepsPerRedraw - 1) {
      counter = 0;
      ++redraws;
      CopyToState(entry, given, state);
      DrawWholeBoard(state, window);
      cursorCell = -1;
      window.LetEventsRun();
    }
    if (state.QuitFlag) return returnEarly();

    // Step 4: a given is passed over.
    if (given[t] != 0) {
      ++t;
      continue;
    }

    // Steps 3, 5 and 6: free the cell's digit d (bit 0 stands for no digit and is never marked)
    // and look for the smallest free digit above it. The three masks of a cell are distinct, so
    // each is read once and written once.
    const CellUnits units = kCellUnits[t];
    const std::uint32_t d = entry[t];
    const std::uint32_t keep = ~(1u << d);
    const std::uint32_t column = masks[units.Column];
    const std::uint32_t row = masks[units.Row];
    const std::uint32_t block = masks[units.Block];
    const std::uint32_t candidates = ~(column | row | block) & kDigitBits & (~1u << d);

    if (candidates != 0) {
      // Step 7: place it and move on, or handle a full solution in cell 80.
      const std::uint32_t newBit = candidates & (0u - candidates);
      entry[t] = static_cast<std::uint8_t>(std::countr_zero(newBit));
      masks[units.Column] = (column & keep) | newBit;
      masks[units.Row] = (row & keep) | newBit;
      masks[units.Block] = (block & keep) | newBit;
      if (t < kLastCell) {
        ++t;
        continue;
      }
      ++solutionsMet;
      if (found) {
        const int newGiven = DrawCellForNewGiven(random, entry, saved);
        given[newGiven] = entry[newGiven];
      }
      found = true;
      saved = entry;
      // The digit stays in cell 80 and t stays 80, so the next step goes on to a larger digit.
      Unmark(masks, kLastCell, newBit);
      continue;
    }
    masks[units.Column] = column & keep;
    masks[units.Row] = row & keep;
    masks[units.Block] = block & keep;

    // Step 8: no digit left; walk back to the nearest earlier cell that is not a given.
    entry[t] = 0;
    cursorCell = t;
    --t;
    while (t > 0 && given[t] != 0) --t;
    if (t < 0) break;
  }

  // Finish: the saved solution is the only one the givens allow.
  CopyToState(saved, given, state);
  state.CursorX = ColumnOf(cursorCell);
  state.CursorY = RowOf(cursorCell);
  return GenerationCounts{redraws * kStepsPerRedraw + counter, solutionsMet, true};
}

void GeneratePuzzle(GameState& state, GameWindow& window, RandomSource& random, std::int32_t n) {
  GeneratePuzzleCounted(state, window, random, n);
}

}  // namespace gridon
