// The step search as the algorithm reads: one random given, then a backtracking search through
// all fillings in cell order, one step at a time, that turns a cell into a given for every
// further solution it meets until the solution is unique.
#include "generator/StepSearch.h"

#include <array>
#include <string>

#include "core/GameConstants.h"
#include "generator/GeneratorDraws.h"

namespace gridon {
namespace {

constexpr std::int32_t kStepsPerRedraw = 100000;
constexpr int kLastCell = 80;

// The used marks: [unit][digit - 1][kind], kind 0 column, 1 row, 2 block; -1 marks a used digit.
class UsedMarks {
 public:
  bool Used(int x, int y, int e) const {
    return marks_[x][e - 1][0] != 0 || marks_[y][e - 1][1] != 0 ||
           marks_[BlockOf(x, y)][e - 1][2] != 0;
  }
  void Mark(int x, int y, int e) { Set(x, y, e, -1); }
  void Clear(int x, int y, int e) { Set(x, y, e, 0); }

 private:
  static int BlockOf(int x, int y) { return 3 * (x / 3) + y / 3; }
  void Set(int x, int y, int e, std::int16_t value) {
    marks_[x][e - 1][0] = value;
    marks_[y][e - 1][1] = value;
    marks_[BlockOf(x, y)][e - 1][2] = value;
  }

  std::array<std::array<std::array<std::int16_t, 3>, 10>, 10> marks_{};
};

// The cursor fields are the loop variables, so they stand at (9, 9) afterwards.
void DrawWholeBoard(GameState& state, BoardDrawing& board) {
  for (state.CursorX = 0; state.CursorX <= 8; ++state.CursorX) {
    for (state.CursorY = 0; state.CursorY <= 8; ++state.CursorY) board.DrawCell();
  }
}

}  // namespace

GenerationCounts GeneratePuzzle(GameState& state, BoardDrawing& board, GameHost& host,
                                RandomSource& random, std::int32_t n) {
  GenerationCounts counts;
  // Set-up 1 to 3.
  StartPuzzleDraws(random, n);
  host.SetTitle(std::string(kGameTitle) + " - #" + std::to_string(n));
  // 4 and 5: the empty board, drawn.
  for (int x = 0; x <= 8; ++x) {
    for (int y = 0; y <= 8; ++y) {
      state.Entry[x][y] = 0;
      state.Given[x][y] = 0;
    }
  }
  UsedMarks used;
  DrawWholeBoard(state, board);
  // 6: the first given.
  const FirstGiven first = DrawFirstGiven(random);
  int x = first.Cell / 9;
  int y = first.Cell % 9;
  used.Mark(x, y, first.Digit);
  state.Entry[x][y] = first.Digit;
  state.Given[x][y] = first.Digit;
  state.CursorX = x;
  state.CursorY = y;
  board.DrawCell();

  // 7: the search, one step per pass.
  bool found = false;
  std::int32_t redrawCounter = 0;
  int t = 0;
  DigitGrid saved{};
  for (;;) {
    ++counts.Steps;
    if (++redrawCounter >= kStepsPerRedraw) {
      redrawCounter = 0;
      DrawWholeBoard(state, board);
      board.LetEventsRun();
    }
    if (state.QuitFlag) return counts;
    x = t / 9;
    y = t % 9;
    const int d = state.Entry[x][y];
    if (state.Given[x][y] != 0) {
      ++t;
      continue;
    }
    if (d > 0) used.Clear(x, y, d);
    int e = d + 1;
    while (e <= 9 && used.Used(x, y, e)) ++e;
    if (e <= 9) {
      state.Entry[x][y] = e;
      used.Mark(x, y, e);
      if (t < kLastCell) {
        ++t;
        continue;
      }
      // A full solution. Each one after the first rules out the saved one with a new given; the
      // search then goes on from it, coming back to cell 80 for a larger digit.
      ++counts.SolutionsMet;
      if (found) {
        const int added = DrawAddedGiven(
            random, [&](int c) { return state.Entry[c / 9][c % 9] != saved[c / 9][c % 9]; });
        state.Given[added / 9][added % 9] = state.Entry[added / 9][added % 9];
      }
      found = true;
      saved = state.Entry;
      used.Clear(8, 8, state.Entry[8][8]);
      continue;
    }
    // No digit left: back to the nearest earlier cell that is not a given. Cell 0 never is.
    state.Entry[x][y] = 0;
    state.CursorX = x;
    state.CursorY = y;
    --t;
    while (t > 0 && state.Given[t / 9][t % 9] != 0) --t;
    if (t < 0) break;
  }
  // Finish: the saved solution is the only one the givens allow.
  state.Entry = saved;
  counts.Finished = true;
  return counts;
}

}  // namespace gridon
