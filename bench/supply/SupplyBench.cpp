// Benchmarks of the supply, each on one thread: Fiendish puzzles with 30 givens per second next
// to QQWing's expert puzzles (`qqwing --generate N --difficulty expert`), the deal time of every
// level at 25, 30 and 36 givens (its 95th percentile), and grading 2000 of QQWing's expert
// puzzles as `gridon-generate --grade` does next to QQWing rating them
// (`qqwing --solve --stats --csv`). QQWing's times are its processor time, start-up included
// (apt-get install qqwing).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "player/PuzzleText.h"
#include "solver/Grading.h"
#include "supply/PuzzleMaker.h"

namespace gridon {
namespace {

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ChildrenSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](timeval t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool HaveQQWing(benchmark::State& bench) {
  if (std::system("command -v qqwing > /dev/null 2>&1") == 0) return true;
  bench.SkipWithError("qqwing is not installed (apt-get install qqwing)");
  return false;
}

PuzzleOrder Order(Level level, int clues) {
  PuzzleOrder order;
  order.Level = level;
  order.Clues = clues;
  return order;
}

constexpr int kFiendishCount = 200;

void BM_MakeFiendishWith30Givens(benchmark::State& bench) {
  std::uint64_t seed = 1;
  for (auto _ : bench) {
    const double start = ThreadSeconds();
    for (int k = 0; k < kFiendishCount; ++k) {
      benchmark::DoNotOptimize(MakePuzzle(Order(Level::Fiendish, 30), seed++));
    }
    bench.SetIterationTime(ThreadSeconds() - start);
  }
  bench.counters["puzzles_per_s"] =
      benchmark::Counter(kFiendishCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MakeFiendishWith30Givens)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_QQWingMakesExpertPuzzles(benchmark::State& bench) {
  if (!HaveQQWing(bench)) return;
  const std::string command = "qqwing --generate " + std::to_string(kFiendishCount) +
                              " --difficulty expert --one-line > /dev/null";
  for (auto _ : bench) {
    const double before = ChildrenSeconds();
    if (std::system(command.c_str()) != 0) {
      bench.SkipWithError("qqwing failed");
      break;
    }
    bench.SetIterationTime(ChildrenSeconds() - before);
  }
  bench.counters["puzzles_per_s"] =
      benchmark::Counter(kFiendishCount, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_QQWingMakesExpertPuzzles)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The time of each of 100 supply calls for one level and number of givens (the seeds differ):
// median, 95th percentile and longest, in milliseconds of processor time.
void BM_DealTime(benchmark::State& bench) {
  const auto level = static_cast<Level>(bench.range(0));
  const auto clues = static_cast<int>(bench.range(1));
  constexpr int kDeals = 100;
  std::vector<double> times(kDeals);
  std::uint64_t seed = 1000;
  for (auto _ : bench) {
    for (double& time : times) {
      const double start = ThreadSeconds();
      benchmark::DoNotOptimize(MakePuzzle(Order(level, clues), seed++));
      time = ThreadSeconds() - start;
    }
  }
  std::sort(times.begin(), times.end());
  const auto at = [&](double share) {
    return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))] * 1e3;
  };
  bench.SetLabel(std::string(LevelName(level)) + ", " + std::to_string(clues) + " givens");
  bench.counters["p50_ms"] = at(0.50);
  bench.counters["p95_ms"] = at(0.95);
  bench.counters["max_ms"] = times.back() * 1e3;
}
BENCHMARK(BM_DealTime)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {25, 30, 36}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();

constexpr int kExpertCount = 2000;

// QQWing's expert puzzles, made once per run into a temporary file.
const std::filesystem::path& ExpertPuzzles() {
  static const std::filesystem::path file = [] {
    const auto path = std::filesystem::temp_directory_path() / "gridon-supply-bench-expert.txt";
    const std::string command = "qqwing --generate " + std::to_string(kExpertCount) +
                                " --difficulty expert --one-line > '" + path.string() + "'";
    if (std::system(command.c_str()) != 0) std::filesystem::remove(path);
    return path;
  }();
  return file;
}

// As gridon-generate --grade grades a line of 81 cells: read, its one solution found, graded.
void BM_GradeQQWingExpertPuzzles(benchmark::State& bench) {
  if (!HaveQQWing(bench)) return;
  std::vector<std::string> lines;
  {
    std::ifstream in(ExpertPuzzles());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  std::array<int, kLevelCount + 1> levels{};
  for (auto _ : bench) {
    levels.fill(0);
    const double start = ThreadSeconds();
    for (const std::string& line : lines) {
      const PuzzleTextRead read = ReadPuzzleText(line);
      const Grade grade = GradePuzzle(read.Given, read.Solution);
      ++levels[static_cast<std::size_t>(grade.Level)];
    }
    bench.SetIterationTime(ThreadSeconds() - start);
  }
  bench.counters["puzzles"] = static_cast<double>(lines.size());
  for (int n = 1; n <= kLevelCount; ++n) {
    bench.counters[std::string(LevelName(static_cast<Level>(n)))] =
        levels[static_cast<std::size_t>(n)];
  }
}
BENCHMARK(BM_GradeQQWingExpertPuzzles)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_QQWingRatesExpertPuzzles(benchmark::State& bench) {
  if (!HaveQQWing(bench)) return;
  const std::string command =
      "qqwing --solve --stats --csv < '" + ExpertPuzzles().string() + "' > /dev/null";
  for (auto _ : bench) {
    const double before = ChildrenSeconds();
    if (std::system(command.c_str()) != 0) {
      bench.SkipWithError("qqwing failed");
      break;
    }
    bench.SetIterationTime(ChildrenSeconds() - before);
  }
}
BENCHMARK(BM_QQWingRatesExpertPuzzles)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
}  // namespace gridon
