// Benchmarks of the solver on the shipped library, on one thread: grading all 10000 puzzles,
// how many need trial, and a hint on each puzzle's starting board (its 99th percentile) and
// where hints cost most. QQWing
// (`qqwing --solve --stats --csv`, when installed) rates the same puzzles in the same run, for
// comparison: its processor time, and how many puzzles it needs to guess on.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "solver/Grading.h"
#include "solver/HintStep.h"
#include "solver/SolverGrid.h"
#include "solver/SolvingPath.h"

namespace gridon {
namespace {

const std::vector<std::string>& LibraryLines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> read;
    std::ifstream in(std::filesystem::path(GRIDON_SOURCE_DIR) / "data" / "Puzzles.all",
                     std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      if (line.size() >= 81) read.push_back(line.substr(0, 81));
    }
    return read;
  }();
  return lines;
}

void BM_GradeLibrary(benchmark::State& bench) {
  const std::vector<std::string>& lines = LibraryLines();
  int trial = 0;
  for (auto _ : bench) {
    trial = 0;
    for (const std::string& line : lines) {
      const Grade grade = GradePuzzleLine(line);
      trial += grade.SolvedWithoutTrial ? 0 : 1;
      benchmark::DoNotOptimize(grade);
    }
  }
  const auto count = static_cast<double>(lines.size());
  bench.counters["puzzles"] = count;
  bench.counters["need_trial"] = trial;
  bench.counters["without_trial_%"] = 100.0 * (count - trial) / count;
}
BENCHMARK(BM_GradeLibrary)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The processor time of the next hint on each board: median, 99th percentile and longest.
void TimeHints(benchmark::State& bench, const std::vector<HintBoard>& boards) {
  std::vector<double> times(boards.size());
  for (auto _ : bench) {
    for (std::size_t k = 0; k < boards.size(); ++k) {
      const double start = ThreadSeconds();
      const HintStep hint = NextHintStep(boards[k]);
      times[k] = ThreadSeconds() - start;
      benchmark::DoNotOptimize(hint);
    }
  }
  std::sort(times.begin(), times.end());
  const auto at = [&](double share) {
    return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))] * 1e6;
  };
  bench.counters["boards"] = static_cast<double>(boards.size());
  bench.counters["p50_us"] = at(0.50);
  bench.counters["p99_us"] = at(0.99);
  bench.counters["max_us"] = times.back() * 1e6;
}

HintBoard StartingBoard(const std::string& line) {
  HintBoard board;
  board.Given = GivensOfLine(line);
  board.Solution = SolutionOfLine(line);
  return board;
}

// A hint on every library puzzle's starting board (givens only, no marks).
void BM_HintOnStartingBoards(benchmark::State& bench) {
  std::vector<HintBoard> boards;
  for (const std::string& line : LibraryLines()) boards.push_back(StartingBoard(line));
  TimeHints(bench, boards);
}
BENCHMARK(BM_HintOnStartingBoards)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A hint where it costs most: each puzzle beyond singles, its singles filled in up to the first
// step that needs more, so the hint searches the ladder above them.
void BM_HintAtFirstStepBeyondSingles(benchmark::State& bench) {
  std::vector<HintBoard> boards;
  for (const std::string& line : LibraryLines()) {
    HintBoard board = StartingBoard(line);
    bool beyond = false;
    const StepWatcher watch = [&](const SolverGrid&, const Step& step) {
      beyond = beyond || LevelOf(step.Kind) > Level::Easy;
      if (beyond) return;
      for (const Candidate& p : step.Placements) {
        board.Entry[static_cast<std::size_t>(CellColumn(p.Cell))]
                   [static_cast<std::size_t>(CellRow(p.Cell))] = p.Digit;
      }
    };
    WalkSolvingPath(GridFromDigits(board.Given), board.Solution, &watch);
    if (beyond) boards.push_back(board);
  }
  TimeHints(bench, boards);
}
BENCHMARK(BM_HintAtFirstStepBeyondSingles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

double ChildrenSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](timeval t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// QQWing's ratings of the same puzzles, their givens one 81-character line each; the time is
// QQWing's processor time, start-up included.
void BM_QQWingRatesLibrary(benchmark::State& bench) {
  if (std::system("command -v qqwing > /dev/null 2>&1") != 0) {
    bench.SkipWithError("qqwing is not installed (apt-get install qqwing)");
    return;
  }
  const auto folder = std::filesystem::temp_directory_path();
  const auto input = folder / "gridon-solver-bench-givens.txt";
  const auto output = folder / "gridon-solver-bench-qqwing.csv";
  {
    std::ofstream out(input);
    for (const std::string& line : LibraryLines()) {
      std::string rows(81, '.');
      for (int t = 0; t < 81; ++t) {
        const char c = line[static_cast<std::size_t>(t)];
        if (c >= 'A' && c <= 'I') {
          rows[static_cast<std::size_t>(CellRow(t) * 9 + CellColumn(t))] =
              static_cast<char>(c - 'A' + '1');
        }
      }
      out << rows << '\n';
    }
  }
  const std::string command =
      "qqwing --solve --stats --csv < '" + input.string() + "' > '" + output.string() + "'";
  int guessed = 0;
  for (auto _ : bench) {
    const double before = ChildrenSeconds();
    if (std::system(command.c_str()) != 0) {
      bench.SkipWithError("qqwing failed");
      break;
    }
    bench.SetIterationTime(ChildrenSeconds() - before);
    // Columns: solution, givens, singles, hidden singles, naked pairs, hidden pairs, pointing,
    // box/line, guesses, backtracks, difficulty.
    std::ifstream csv(output);
    std::string row;
    std::getline(csv, row);
    guessed = 0;
    while (std::getline(csv, row)) {
      std::size_t field = 0;
      for (int k = 0; k < 8 && field != std::string::npos; ++k) field = row.find(',', field + 1);
      if (field != std::string::npos && std::atoi(row.c_str() + field + 1) > 0) ++guessed;
    }
  }
  bench.counters["need_trial"] = guessed;
  std::filesystem::remove(input);
  std::filesystem::remove(output);
}
BENCHMARK(BM_QQWingRatesLibrary)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace gridon
