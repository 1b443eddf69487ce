// gridon-generate: the maintainers' batch generator of puzzle sets, without a window.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "core/ProgramInfo.h"
#include "generator/BatchGenerator.h"
#include "generator/GenerateOptions.h"
#include "generator/InterruptWatcher.h"
#include "generator/ProgressLine.h"
#include "library/LibraryCheck.h"
#include "library/PuzzleLine.h"
#include "library/PuzzleLineCheck.h"
#include "player/PuzzleText.h"
#include "solver/Explain.h"
#include "solver/Grading.h"
#include "solver/LevelTable.h"

namespace {

constexpr int kStatusUsage = 2;
constexpr int kStatusFailed = 1;
// The shell's status for a run ended by a signal: 128 plus its number.
constexpr int kStatusSignalBase = 128;
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// --check FILE: every fault on standard error, the puzzles per number of givens on standard
// output; status 0 only for a library the game would accept.
int CheckLibrary(const std::filesystem::path& file) {
  const gridon::LibraryCheckReport report = gridon::CheckPlainLibraryFile(file);
  for (const std::string& fault : report.Faults) std::fprintf(stderr, "%s\n", fault.c_str());
  std::puts("givens  puzzles");
  int total = 0;
  for (std::size_t givens = 0; givens < report.PuzzlesByGivens.size(); ++givens) {
    const int count = report.PuzzlesByGivens[givens];
    if (count == 0) continue;
    std::printf("%6zu  %7d\n", givens, count);
    total += count;
  }
  std::printf(" total  %7d\n", total);
  if (!report.Accepted) {
    std::fprintf(stderr, "%s: %zu %s; the game would refuse this library\n", file.c_str(),
                 report.Faults.size(), report.Faults.size() == 1 ? "fault" : "faults");
    return kStatusFailed;
  }
  std::printf("%s: a library the game accepts\n", file.c_str());
  return 0;
}

// --grade FILE: a line per puzzle line on standard output (number, level, score, hardest
// technique); faulty lines and the table of levels against givens on standard error. Status 0
// only when every line was a sound puzzle line.
int GradeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
    return kStatusFailed;
  }
  gridon::LevelTable table;
  int faults = 0;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int givens = 0;
    if (const auto fault = gridon::FindLineFault(line, givens)) {
      std::fprintf(stderr, "%s, line %d: %s\n", file.c_str(), number, fault->c_str());
      ++faults;
      continue;
    }
    const gridon::Grade grade = gridon::GradePuzzleLine(line);
    std::printf("%d\t%s\t%d\t%s\n", number, std::string(gridon::LevelName(grade.Level)).c_str(),
                grade.Score, std::string(gridon::TechniqueName(grade.Hardest)).c_str());
    table.Add(givens, grade.Level);
  }
  std::fflush(stdout);
  std::fputs(table.Text().c_str(), stderr);
  if (faults > 0) {
    std::fprintf(stderr, "%s: %d %s not graded\n", file.c_str(), faults,
                 faults == 1 ? "line" : "lines");
    return kStatusFailed;
  }
  return 0;
}

// --explain TEXT: the solving path of a puzzle in any form Paste accepts, a sentence a line.
int ExplainText(const std::string& text) {
  const gridon::PuzzleTextRead read = gridon::ReadPuzzleText(text);
  if (read.Fault != gridon::PuzzleTextFault::None) {
    std::fprintf(stderr, "%s\n", read.Message.c_str());
    return kStatusFailed;
  }
  for (const std::string& sentence : gridon::ExplainPuzzle(read.Given, read.Solution)) {
    std::puts(sentence.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace gridon;
  const std::string program = argc > 0 ? argv[0] : "gridon-generate";
  const auto parsed =
      ParseGenerateOptions(std::vector<std::string>(argv + (argc > 0), argv + argc));
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error->c_str(),
                 GenerateUsage(program).c_str());
    return kStatusUsage;
  }
  const GenerateOptions& options = std::get<GenerateOptions>(parsed);
  if (options.Help) {
    std::fputs(GenerateUsage(program).c_str(), stdout);
    return 0;
  }
  if (options.Version) {
    std::printf("gridon-generate %s\n", gridon::kVersion);
    return 0;
  }
  if (options.Check) return CheckLibrary(*options.Check);
  if (options.Grade) return GradeFile(*options.Grade);
  if (options.Explain) return ExplainText(*options.Explain);

  // Before any worker starts, so that every thread inherits the blocked signals.
  InterruptWatcher interrupt;
  const int jobs = options.Jobs > 0
                       ? options.Jobs
                       : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const std::int64_t total = static_cast<std::int64_t>(options.Range.To) - options.Range.From + 1;
  const bool showProgress = !options.Quiet && isatty(STDERR_FILENO) == 1;
  const auto start = std::chrono::steady_clock::now();
  auto lastShown = start - kProgressInterval;
  const auto seconds = [&start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const auto show = [&](std::int64_t done) {
    const auto now = std::chrono::steady_clock::now();
    if (!showProgress || (now - lastShown < kProgressInterval && done < total)) return;
    lastShown = now;
    std::fprintf(stderr, "\r%s\033[K", ProgressLine(done, total, seconds()).c_str());
  };

  show(0);
  const BatchResult result =
      WritePuzzleRange(options.Range, jobs, options.Output, interrupt.Flag(), show);
  if (showProgress) std::fputc('\n', stderr);

  const auto keptText = [&] {
    if (result.LinesWritten == 0) return std::string("no puzzle");
    return "puzzles " + std::to_string(options.Range.From) + " to " +
           std::to_string(options.Range.From + result.LinesWritten - 1);
  };
  if (result.Error) {
    std::fprintf(stderr, "%s: %s; the file holds %s, in complete lines\n", program.c_str(),
                 result.Error->c_str(), keptText().c_str());
    return kStatusFailed;
  }
  if (result.Stopped) {
    std::fprintf(stderr, "%s: interrupted; \"%s\" holds %s, in complete lines\n", program.c_str(),
                 options.Output.c_str(), keptText().c_str());
    return kStatusSignalBase + interrupt.Signal();
  }
  if (!options.Quiet) {
    std::fprintf(stderr, "%s: wrote puzzles %d to %d to \"%s\" in %.2f s with %d jobs\n",
                 program.c_str(), options.Range.From, options.Range.To, options.Output.c_str(),
                 seconds(), jobs);
  }
  return 0;
}
