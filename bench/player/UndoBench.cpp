// Undo and redo over a long session: a game of 10,000 moves and 1,000 deals, a deal after every
// tenth move, on a board that draws nothing; and the memory the history holds for it.
#include <benchmark/benchmark.h>

#include "core/Geometry.h"
#include "player/GameOnBoard.h"
#include "player/PlayerTools.h"
#include "support/BoardHolder.h"

namespace gridon {
namespace {

constexpr int kMoves = 10'000;
constexpr int kDeals = 1'000;

class QuietBoard : public BoardDrawing {
 public:
  void ClearSurface() override {}
  void DrawGrid() override {}
  void DrawCell() override {}
  void DrawCursor() override {}
  void DrawCellMarked() override {}
  void ShowSuccess() override {}
  void LetEventsRun() override {}
};

// A valid grid moved on by `shift`, every third cell given.
GameSnapshot Puzzle(int shift) {
  GameSnapshot game;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const int digit = (x + 3 * y + y / 3 + shift) % 9 + 1;
      game.Solution[x][y] = digit;
      if ((x + 2 * y) % 3 == 0) game.Given[x][y] = digit;
    }
  }
  game.Entry = game.Given;
  return game;
}

struct Session {
  Session() {
    ComputeCellRectangles(state);
    PutGameOnBoard(state, board, Puzzle(0));
  }

  // Ten moves per game, each on a cell of its own that is not a given, so every move is a step
  // and no game fills up: two digits for every mark. A deal follows every tenth move.
  void Play() {
    int dealt = 0;
    for (int move = 0; move < kMoves; ++move) {
      const int j = move % (kMoves / kDeals);
      // The non-given cells are those with (x + 2y) mod 3 != 0; walk them five apart.
      int open = -1;
      for (int cell = 0; cell < 81; ++cell) {
        if ((cell / 9 + 2 * (cell % 9)) % 3 != 0 && ++open == 5 * j) {
          state.CursorX = cell / 9;
          state.CursorY = cell % 9;
          break;
        }
      }
      if (move % 3 == 2) {
        tools.ToggleMark(1 + move % 9);
      } else {
        int charCode = '1' + move % 9;
        tools.KeyPress(charCode);
      }
      if (j == kMoves / kDeals - 1) {
        ++dealt;
        tools.Deal([this, dealt] { PutGameOnBoard(state, board, Puzzle(dealt)); });
      }
    }
  }

  GameState state;
  QuietBoard board;
  testing::BoardHolder holder{state, board};
  PlayerTools tools{state, board, holder};
};

void BM_RecordSession(benchmark::State& run) {
  for (auto _ : run) {
    Session session;
    session.Play();
    benchmark::DoNotOptimize(session.tools.History().Size());
  }
}
BENCHMARK(BM_RecordSession)->Unit(benchmark::kMillisecond);

// All the way back and all the way forward again.
void BM_UndoRedoSession(benchmark::State& run) {
  Session session;
  session.Play();
  const UndoHistory& history = session.tools.History();
  for (auto _ : run) {
    while (session.tools.Undo()) {
    }
    while (session.tools.Redo()) {
    }
  }
  run.counters["steps"] = static_cast<double>(history.Size());
  run.counters["deals"] = static_cast<double>(history.GameChanges());
  run.counters["bytes_held"] = static_cast<double>(history.MemoryHeld());
  run.counters["steps_per_s"] = benchmark::Counter(2.0 * static_cast<double>(history.Size()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_UndoRedoSession)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridon
