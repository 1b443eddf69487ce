// gridon-generate: the maintainers' batch generator of puzzle sets, without a window.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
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
#include "library/SolutionCount.h"
#include "player/PuzzleText.h"
#include "solver/Explain.h"
#include "solver/Grading.h"
#include "solver/LevelTable.h"
#include "solver/SolverGrid.h"
#include "supply/SupplyCommand.h"
#include "supply/SupplyNames.h"
#include "supply/TodaysPuzzle.h"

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

// The longest line --grade reads: a puzzle line with room for spaces around it. A longer one
// is refused by its number, read through without being kept, so no line fills the memory.
constexpr std::size_t kMostGradeLineBytes = 1024;

enum class LineRead { Line, TooLong, End };

// The next line of `in`, without its line end, into `line`; TooLong when it has more than
// kMostGradeLineBytes bytes (`line` then holds its start).
LineRead ReadBoundedLine(std::streambuf& in, std::string& line) {
  line.clear();
  bool tooLong = false;
  for (int c = in.sbumpc(); c != std::char_traits<char>::eof(); c = in.sbumpc()) {
    if (c == '\n') return tooLong ? LineRead::TooLong : LineRead::Line;
    if (line.size() < kMostGradeLineBytes) {
      line.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
  }
  if (tooLong) return LineRead::TooLong;
  return line.empty() ? LineRead::End : LineRead::Line;
}

// A line of --grade as a puzzle with one solution, or why it is none. It may be a library line
// (whose solution must be the givens' one solution) or 81 cells row by row, "." or "0" empty.
std::variant<gridon::PuzzleTextRead, std::string> ReadGradeLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.remove_suffix(1);
  }
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  const bool rowByRow =
      line.size() == 81 && line.find_first_not_of("0123456789.") == std::string_view::npos;
  if (!rowByRow) {
    if (const auto fault = gridon::FindLineFault(line)) return *fault;
    // A sound library line carries a full grid: its givens need only be counted.
    std::string solved;
    const int solutions = gridon::CountSolutions(line, 2, solved);
    if (solutions != 1) {
      return std::string(solutions == 0 ? "its givens have no solution"
                                        : "its givens have more than one solution");
    }
    gridon::PuzzleTextRead read;
    read.Fault = gridon::PuzzleTextFault::None;
    read.Given = gridon::GivensOfLine(line);
    read.Solution = gridon::SolutionOfLine(line);
    if (gridon::SolutionOfLine(solved) != read.Solution) {
      return std::string("its hidden digits are not the one solution of its givens");
    }
    return read;
  }
  gridon::PuzzleTextRead read = gridon::ReadPuzzleText(line);
  if (read.Fault != gridon::PuzzleTextFault::None) return read.Message;
  return read;
}

// Status 1 with a message when standard output could not take everything written to it (a full
// disk, /dev/full, a closed pipe): a report that never arrived is no success.
int FinishOutput(int status) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "gridon-generate: standard output could not be written: %s\n",
                 std::strerror(errno != 0 ? errno : EIO));
    return kStatusFailed;
  }
  return status;
}

// --grade FILE: a line per puzzle line on standard output (number, level, score, hardest
// technique); faulty lines and the table of levels against givens on standard error. Status 0
// only when every line was a puzzle with one solution and everything was read and written.
int GradeFile(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    std::fprintf(stderr, "%s: is a folder, not a file of puzzle lines\n", file.c_str());
    return kStatusFailed;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
    return kStatusFailed;
  }
  gridon::LevelTable table;
  int faults = 0;
  std::string line;
  int number = 1;
  for (LineRead read; (read = ReadBoundedLine(*in.rdbuf(), line)) != LineRead::End; ++number) {
    if (read == LineRead::TooLong) {
      std::fprintf(stderr, "%s, line %d: longer than %zu characters, not a puzzle line\n",
                   file.c_str(), number, kMostGradeLineBytes);
      ++faults;
      continue;
    }
    const auto puzzle = ReadGradeLine(line);
    if (const auto* fault = std::get_if<std::string>(&puzzle)) {
      std::fprintf(stderr, "%s, line %d: %s\n", file.c_str(), number, fault->c_str());
      ++faults;
      continue;
    }
    const auto& readPuzzle = std::get<gridon::PuzzleTextRead>(puzzle);
    const gridon::Grade grade = gridon::GradePuzzle(readPuzzle.Given, readPuzzle.Solution);
    std::printf("%d\t%s\t%d\t%s\n", number, std::string(gridon::LevelName(grade.Level)).c_str(),
                grade.Score, std::string(gridon::TechniqueName(grade.Hardest)).c_str());
    int givens = 0;
    for (const auto& column : readPuzzle.Given) {
      for (const int d : column) givens += d != 0 ? 1 : 0;
    }
    table.Add(givens, grade.Level);
  }
  std::fflush(stdout);
  std::fputs(table.Text().c_str(), stderr);
  // A read that failed part way (a device error, a file cut short under us) is no end of file.
  if (in.rdbuf()->sgetc() != std::char_traits<char>::eof() || in.bad()) {
    std::fprintf(stderr, "%s: could not be read to its end\n", file.c_str());
    return kStatusFailed;
  }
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

// The made puzzles' run of the options, their level, technique and date read; or what is wrong.
std::variant<gridon::SupplyRun, std::string> SupplyRunOf(const gridon::GenerateOptions& options) {
  gridon::SupplyRun run;
  run.Quiet = options.Quiet;
  run.ShowProgress = isatty(STDERR_FILENO) == 1;
  run.Count = options.Count;
  run.Jobs = options.Jobs > 0 ? options.Jobs
                              : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  run.Seed =
      options.Seed
          ? *options.Seed
          : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  if (options.Level) {
    const auto level = gridon::LevelFromName(*options.Level);
    if (!level) {
      return "--level takes Easy, Moderate, Hard, Fiendish or Trial (or 1 to 5), not \"" +
             *options.Level + "\"";
    }
    run.Order.Level = *level;
    run.Order.Clues = options.Givens;
  } else if (options.Technique) {
    const auto technique = gridon::TechniqueFromName(*options.Technique);
    if (!technique) {
      std::string names;
      for (const gridon::Technique kind : gridon::PractisedTechniques()) {
        names += names.empty() ? "" : ", ";
        names += gridon::TechniqueName(kind);
      }
      return "--technique takes one of " + names + "; not \"" + *options.Technique + "\"";
    }
    run.Order.Hardest = *technique;
    run.Order.Clues = 0;
  } else {
    auto date = gridon::LocalDateToday();
    if (options.Date) {
      const auto parsed = gridon::ParseDate(*options.Date);
      if (!parsed) return "--date takes a day as YYYY-MM-DD, not \"" + *options.Date + "\"";
      date = *parsed;
    }
    const gridon::DayOrder day = gridon::TodaysOrder(date);
    run.Order = day.Order;
    // Today's puzzle is puzzle 0 of the day's batch, its seed the day's own.
    run.Seed = day.Seed;
    run.Count = 1;
    run.Jobs = 1;
    run.Quiet = true;
  }
  return run;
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
    return FinishOutput(0);
  }
  if (options.Version) {
    std::printf("gridon-generate %s\n", gridon::kVersion);
    return FinishOutput(0);
  }
  if (options.Check) return FinishOutput(CheckLibrary(*options.Check));
  if (options.Grade) return FinishOutput(GradeFile(*options.Grade));
  if (options.Explain) return FinishOutput(ExplainText(*options.Explain));
  if (options.Level || options.Technique || options.Today) {
    const auto run = SupplyRunOf(options);
    if (const auto* error = std::get_if<std::string>(&run)) {
      std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error->c_str(),
                   GenerateUsage(program).c_str());
      return kStatusUsage;
    }
    InterruptWatcher interrupt;
    const int status = RunSupply(std::get<SupplyRun>(run), stdout, stderr, interrupt.Flag());
    if (interrupt.Interrupted()) return kStatusSignalBase + interrupt.Signal();
    return FinishOutput(status);
  }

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
