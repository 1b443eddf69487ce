// The puzzle generator: one random given, then an exhaustive search in a fixed order that turns
// a cell into a given for every further solution it meets, until the solution is unique.
#include "generator/PuzzleGenerator.h"

#include <bit>
#include <bitset>
#include <string>

#include "generator/PuzzleSearch.h"

namespace gridon {
namespace {

constexpr int ColumnOf(int t) { return t / 9; }
constexpr int RowOf(int t) { return t % 9; }

using Cells = std::array<std::uint8_t, kSearchCells>;

// k * r formed exactly in double precision, then truncated toward zero.
int ScaledDraw(int k, float r) { return static_cast<int>(k * static_cast<double>(r)); }

// The cursor fields are the loop variables, so they stand at (9, 9) afterwards.
void DrawWholeBoard(GameState& state, GameWindow& window) {
  for (state.CursorX = 0; state.CursorX <= 8; ++state.CursorX) {
    for (state.CursorY = 0; state.CursorY <= 8; ++state.CursorY) window.DrawCell();
  }
}

// The board's digits by cell number.
Cells DigitsOf(const SearchBoard& board) {
  Cells digits{};
  for (int t = 0; t < kSearchCells; ++t) digits[t] = static_cast<std::uint8_t>(board.DigitAt(t));
  return digits;
}

// The search works on compact copies of Entry and Given; the state gets them back before every
// redraw and on return, the only moments anyone else can look at the board.
void CopyToState(const Cells& entry, const Cells& given, GameState& state) {
  for (int t = 0; t < kSearchCells; ++t) {
    state.Entry[ColumnOf(t)][RowOf(t)] = entry[t];
    state.Given[ColumnOf(t)][RowOf(t)] = given[t];
  }
}

void PutCursorOn(int t, GameState& state) {
  state.CursorX = ColumnOf(t);
  state.CursorY = RowOf(t);
}

// The cell of the added given: pairs of draws (column, then row) until the cell holds another
// digit in the new solution than in the saved one and is neither (0, 0) nor (8, 8). Two different
// solutions differ in at least four cells, so a qualifying cell always exists.
int DrawCellForNewGiven(RandomSource& random, const Cells& entry, const Cells& saved) {
  for (;;) {
    const int a = ScaledDraw(9, random.Draw());
    const int b = ScaledDraw(9, random.Draw());
    const int t = 9 * a + b;
    if (entry[t] != saved[t] && t != kSearchLastCell && t != 0) return t;
  }
}

}  // namespace

GenerationCounts GeneratePuzzleTuned(GameState& state, GameWindow& window, RandomSource& random,
                                     std::int32_t n) {
  // Set-up 1 and 2. The seed is formed in 64 bits so that no puzzle number overflows.
  random.Restart(static_cast<std::int32_t>(-static_cast<std::int64_t>(n)));
  window.SetTitle("Gridon 1.0 - #" + std::to_string(n));

  // 3: advance the sequence until 80 of the 81 values 1..81 have come up.
  std::bitset<kSearchCells> seen;
  while (seen.count() < kSearchCells - 1) {
    seen.set(static_cast<std::size_t>(ScaledDraw(81, random.Draw())));
  }

  // 4 and 5: the empty board, drawn.
  for (int x = 0; x <= 8; ++x) {
    for (int y = 0; y <= 8; ++y) {
      state.Entry[x][y] = 0;
      state.Given[x][y] = 0;
    }
  }
  SearchBoard board;
  DrawWholeBoard(state, window);

  // 6: the first given, never in cell 0 or cell 80; both draws of a pair are taken first.
  int first = 0;
  std::uint32_t firstBit = 0;
  do {
    first = ScaledDraw(81, random.Draw());
    firstBit = 1u << (ScaledDraw(9, random.Draw()) + 1);
  } while (first == 0 || first == kSearchLastCell || (board.FreeAtStart(first) & firstBit) == 0);
  const int firstDigit = std::countr_zero(firstBit);
  board.PlaceFirstGiven(first, firstBit);
  state.Entry[ColumnOf(first)][RowOf(first)] = firstDigit;
  state.Given[ColumnOf(first)][RowOf(first)] = firstDigit;
  PutCursorOn(first, state);
  window.DrawCell();

  // 7: the search.
  board.LinkOpenCells();
  board.Start();
  Cells saved{};
  bool found = false;
  std::int64_t redraws = 0;
  std::int32_t solutionsMet = 0;
  bool stepCounted = false;
  const auto stepsSoFar = [&] {
    return redraws * kStepsPerRedraw + (kStepsPerRedraw - board.StepsToRedraw);
  };

  for (;;) {
    const SearchPause pause = RunSearch(board, state.QuitFlag, stepCounted);
    stepCounted = false;
    switch (pause) {
      case SearchPause::Redraw:
        ++redraws;
        CopyToState(DigitsOf(board), board.Given, state);
        DrawWholeBoard(state, window);
        window.LetEventsRun();
        if (state.QuitFlag) return {redraws * kStepsPerRedraw, solutionsMet, false};
        // The step that redrew goes on from where it paused; the count towards the next redraw
        // starts again from it.
        board.StepsToRedraw += kStepsPerRedraw;
        stepCounted = true;
        break;
      case SearchPause::Quit:
        // Only the search's first step, or the step after a yield, can see QuitFlag; no cell
        // has failed since set-up step 6 or the redraw left the cursor fields where they are.
        CopyToState(DigitsOf(board), board.Given, state);
        return {stepsSoFar(), solutionsMet, false};
      case SearchPause::FullSolution: {
        ++solutionsMet;
        const Cells entry = DigitsOf(board);
        if (found) board.MakeGiven(DrawCellForNewGiven(random, entry, saved));
        found = true;
        saved = entry;
        // The digit stays in cell 80 and the next step comes back to it for a larger one.
        break;
      }
      case SearchPause::Exhausted:
        // Finish: the saved solution is the only one the givens allow. The last failure was
        // in cell 0, where the cursor fields stay.
        CopyToState(saved, board.Given, state);
        PutCursorOn(0, state);
        return {stepsSoFar(), solutionsMet, true};
    }
  }
}

}  // namespace gridon
