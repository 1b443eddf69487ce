// The game's start-up (construct Display, Load) next to a bare main window with a menu bar,
// both in this process on the offscreen platform: their times and the ratio of the two.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <chrono>
#include <filesystem>

#include "BareWindow.h"
#include "window/Display.h"
#include "window/startup/SystemClock.h"

namespace gridon {
namespace {

// The build places Puzzles.dat beside the game.
const std::filesystem::path kProgramDir = GRIDON_BUILD_BIN_DIR;

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What one start-up took, on the wall and in CPU.
struct Took {
  double Wall = 0;
  double Cpu = 0;
};

template <typename StartUp>
Took Time(StartUp&& startUp) {
  const double wall = WallSeconds();
  const double cpu = ProcessCpuSeconds();
  startUp();
  return {WallSeconds() - wall, ProcessCpuSeconds() - cpu};
}

bool StartGame() {
  SystemClock clock;
  Display display(clock, kProgramDir);
  return display.Load().Outcome == LoadOutcome::Running;
}

void BM_BareWindow(benchmark::State& run) {
  for (auto _ : run) {
    BareWindow window;
    window.ShowUp();
  }
}

void BM_GameStartUp(benchmark::State& run) {
  for (auto _ : run) {
    if (!StartGame()) {
      run.SkipWithError("start-up failed: is Puzzles.dat beside the game?");
      break;
    }
  }
}

// The two in turn, so that a drifting machine moves both alike; the counters are the means of
// each and their ratio, game over bare window.
void BM_GameAgainstBareWindow(benchmark::State& run) {
  Took bare;
  Took game;
  for (auto _ : run) {
    const Took b = Time([] {
      BareWindow window;
      window.ShowUp();
    });
    bool started = true;
    const Took g = Time([&] { started = StartGame(); });
    if (!started) {
      run.SkipWithError("start-up failed: is Puzzles.dat beside the game?");
      break;
    }
    bare.Wall += b.Wall;
    bare.Cpu += b.Cpu;
    game.Wall += g.Wall;
    game.Cpu += g.Cpu;
  }
  const auto n = static_cast<double>(run.iterations());
  run.counters["bare_ms"] = 1e3 * bare.Wall / n;
  run.counters["game_ms"] = 1e3 * game.Wall / n;
  run.counters["ratio"] = game.Wall / bare.Wall;
  run.counters["bare_cpu_ms"] = 1e3 * bare.Cpu / n;
  run.counters["game_cpu_ms"] = 1e3 * game.Cpu / n;
  run.counters["cpu_ratio"] = game.Cpu / bare.Cpu;
}

BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameStartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameAgainstBareWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridon

// Benchmark's own main, inside the one QApplication every window needs, on the offscreen
// platform unless another is chosen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
