// The solution counter on the texts a player can paste: the hardest known puzzles, a text that
// has no solution but hides it deep, and thousands of random clash-free texts of few clues.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "library/LibraryFixture.h"
#include "library/PuzzleLine.h"
#include "library/SolutionCount.h"

namespace gridon {
namespace {

// A puzzle written row by row ("1".."9" given, anything else empty) as a puzzle line, which
// runs column by column with letters for the givens.
std::string LineFromRows(std::string_view rows) {
  std::string line(81, '.');
  for (int k = 0; k < 81; ++k) {
    const char c = rows[static_cast<std::size_t>(k)];
    if (c >= '1' && c <= '9')
      line[static_cast<std::size_t>((k % 9) * 9 + k / 9)] = CellCharacter(c - '0', true);
  }
  return line;
}

void BM_HardText(benchmark::State& run, const char* rows) {
  const std::string line = LineFromRows(rows);
  for (auto _ : run) benchmark::DoNotOptimize(CountSolutions(line));
}

// Clash-free texts of 14 to 20 clues taken from shipped solutions, with one or two clues
// changed to another digit that clashes with no other clue: mostly without a solution.
std::vector<std::string> RandomTexts(int count) {
  const std::string bytes =
      testing::ReadBytes(std::filesystem::path(GRIDON_SOURCE_DIR) / "data" / "Puzzles.all");
  constexpr std::size_t kLineBytes = 83;
  const std::size_t lines = bytes.size() / kLineBytes;
  std::mt19937 draw(20261214);
  std::vector<std::string> texts;
  while (static_cast<int>(texts.size()) < count && lines > 0) {
    const std::string_view solved =
        std::string_view(bytes).substr(draw() % lines * kLineBytes, kPuzzleLineLength);
    std::array<int, 81> cells{};
    for (int t = 0; t < 81; ++t) cells[static_cast<std::size_t>(t)] = t;
    std::shuffle(cells.begin(), cells.end(), draw);
    const int clues = 14 + static_cast<int>(draw() % 7);
    std::string line(81, '.');
    for (int k = 0; k < clues; ++k) {
      const int t = cells[static_cast<std::size_t>(k)];
      line[static_cast<std::size_t>(t)] =
          CellCharacter(CellDigit(solved[static_cast<std::size_t>(t)]), true);
    }
    const int changes = 1 + static_cast<int>(draw() % 2);
    for (int k = 0; k < changes; ++k) {
      const int t = cells[static_cast<std::size_t>(k)];
      const auto clashes = [&](int d) {
        for (int p = 0; p < 81; ++p) {
          const bool peer = p != t && (p / 9 == t / 9 || p % 9 == t % 9 ||
                                       (p / 27 == t / 27 && (p % 9) / 3 == (t % 9) / 3));
          if (peer && CellDigit(line[static_cast<std::size_t>(p)]) == d) return true;
        }
        return false;
      };
      const int old = CellDigit(line[static_cast<std::size_t>(t)]);
      for (int step = 1 + static_cast<int>(draw() % 8), tries = 0; tries < 8; ++tries, ++step) {
        const int d = (old - 1 + step) % 9 + 1;
        if (d == old || clashes(d)) continue;
        line[static_cast<std::size_t>(t)] = CellCharacter(d, true);
        break;
      }
    }
    texts.push_back(line);
  }
  return texts;
}

// This thread's processor time in milliseconds: a text's own cost, without the time the
// machine gave to other work meanwhile.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The whole set per iteration; the counters are the slowest single text, in this thread's
// processor time (worst_ms), and the most guesses one text took (most_guesses).
void BM_RandomFewClueTexts(benchmark::State& run) {
  const std::vector<std::string> texts = RandomTexts(4000);
  if (texts.empty()) {
    run.SkipWithError("data/Puzzles.all is missing");
    return;
  }
  double worst = 0;
  std::int64_t mostGuesses = 0;
  for (const std::string& line : texts) {
    mostGuesses = std::max(mostGuesses, CountSolutionsWithGuesses(line).Guesses);
  }
  for (auto _ : run) {
    for (const std::string& line : texts) {
      const double start = ThreadMilliseconds();
      benchmark::DoNotOptimize(CountSolutions(line));
      worst = std::max(worst, ThreadMilliseconds() - start);
    }
  }
  run.counters["worst_ms"] = worst;
  run.counters["most_guesses"] = static_cast<double>(mostGuesses);
}

}  // namespace

// Has no solution, found only deep in a plain search.
BENCHMARK_CAPTURE(
    BM_HardText, NoSolutionDeep,
    ".....5.8....6.1.43............5........1.6...........553.....61........4.........")
    ->Unit(benchmark::kMillisecond);
// 17 clues, made so that the first empty cells take their largest digits.
BENCHMARK_CAPTURE(
    BM_HardText, AntiBacktracking,
    "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_HardText, AiEscargot,
    "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_HardText, Everest,
    "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_HardText, EasterMonster,
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_HardText, GoldenNugget,
    ".......39.....1..5..3.5.8....8.9...6.7...2...1..4.......9.8..5..2....6..4..7.....")
    ->Unit(benchmark::kMillisecond);
// Many solutions, but a long search before a plain solver finds the first.
BENCHMARK_CAPTURE(
    BM_HardText, ManySolutionsSlow,
    ".....6....59.....82....8....45........3........6..3.54...325..6..................")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomFewClueTexts)->Unit(benchmark::kMillisecond);

}  // namespace gridon
