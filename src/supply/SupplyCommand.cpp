// Writing made puzzles one a line, stopping cleanly on an interrupt or a failed output.
#include "supply/SupplyCommand.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "solver/SolverGrid.h"
#include "supply/SupplyBatch.h"

namespace gridon {
namespace {

// Exit status for a failed write, for a batch that gave up, and for an interrupt whose signal
// number is unknown.
constexpr int kStatusFailed = 1;
// An interrupt by signal n exits with 128 + n, as shells report it: a SIGINT (2) gives 130.
constexpr int kStatusSignalBase = 128;
// How often the watcher reads the interrupt flag, so a stop reaches the batch within about this
// long.
constexpr auto kInterruptPoll = std::chrono::milliseconds(50);

// Names the order for messages, with the givens only when Clues is set: Clues 0 leaves out the "
// with N givens" part.
std::string OrderText(const PuzzleOrder& order) {
  std::string text = order.Hardest ? "puzzles whose hardest technique is " +
                                         std::string(TechniqueName(*order.Hardest))
                                   : std::string(LevelName(order.Level)) + " puzzles";
  if (order.Clues > 0) text += " with " + std::to_string(order.Clues) + " givens";
  return text;
}

}  // namespace

std::string MadePuzzleText(const MadePuzzle& puzzle) {
  std::string text(81, '.');
  for (int t = 0; t < 81; ++t) {
    const char c = puzzle.Line[static_cast<std::size_t>(t)];
    if (c >= 'A' && c <= 'I') {
      // The line's cells "A".."I" are givens and become "1".."9" ('C' gives '3'). CellRow and
      // CellColumn put cell t at its place in the row-by-row text, and every other cell stays '.'.
      text[static_cast<std::size_t>(CellRow(t) * 9 + CellColumn(t))] =
          static_cast<char>(c - 'A' + '1');
    }
  }
  // The level and the score follow the grid, each after a tab.
  return text + '\t' + std::string(LevelName(puzzle.Grade.Level)) + '\t' +
         std::to_string(puzzle.Grade.Score);
}

int RunSupply(const SupplyRun& run, std::FILE* out, std::FILE* err,
              const std::atomic<bool>& interrupt, const std::atomic<int>* signal) {
  const auto start = std::chrono::steady_clock::now();
  std::stop_source stop;
  // The batch waits on its workers, so the interrupt reaches it through a watcher of its own.
  std::jthread interruptWatch([&](std::stop_token finished) {
    while (!finished.stop_requested()) {
      if (interrupt.load()) {
        stop.request_stop();
        return;
      }
      std::this_thread::sleep_for(kInterruptPoll);
    }
  });
  // The errno of the first write that failed; 0 while every write has succeeded.
  int outputError = 0;
  const BatchOutcome outcome = MakeBatch(
      run.Order, run.Count, run.Seed, run.Jobs, stop.get_token(),
      [&](int index, const MadePuzzle& puzzle) {
        // Puzzles still delivered after a failure, before the stop reaches the batch, are dropped
        // unwritten.
        if (outputError != 0) return;
        const std::string text = MadePuzzleText(puzzle) + '\n';
        // Flushing after each line lets a reader see each puzzle as it comes, and makes a full or
        // closed output fail on that line.
        if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
          // When the failed call left errno at 0, EIO is reported.
          outputError = errno != 0 ? errno : EIO;
          // The batch then counts as Stopped, but the output error is checked first below, so the
          // status is 1 and not 128 + a signal.
          stop.request_stop();
          return;
        }
        if (run.ShowProgress && !run.Quiet) {
          // "\r" returns to the line's start and "\033[K" clears what is left of the old count.
          std::fprintf(err, "\r%d of %d made\033[K", index + 1, run.Count);
        }
      });
  interruptWatch.request_stop();
  // The watcher holds `stop` and `interrupt` by reference, so it must end before they go.
  interruptWatch.join();
  // Ends the progress line, so the messages below start on a line of their own.
  if (run.ShowProgress && !run.Quiet) std::fputc('\n', err);
  if (outputError != 0) {
    std::fprintf(err, "gridon-generate: the puzzles could not be written: %s\n",
                 std::strerror(outputError));
    return kStatusFailed;
  }
  if (outcome.Stopped) {
    std::fprintf(err, "gridon-generate: interrupted after %d of %d puzzles\n", outcome.Made,
                 run.Count);
    // Without a signal pointer, or with 0 in it, the status is 1; signal 15 gives 143.
    const int number = signal != nullptr ? signal->load() : 0;
    return number != 0 ? kStatusSignalBase + number : kStatusFailed;
  }
  if (outcome.GaveUp) {
    std::fprintf(err, "gridon-generate: no %s came out of %d random puzzles; %d of %d were made\n",
                 OrderText(run.Order).c_str(), run.Order.MostAttempts, outcome.Made, run.Count);
    return kStatusFailed;
  }
  // Quiet drops only the summary; the faults above are written anyway.
  if (!run.Quiet) {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(err, "gridon-generate: made %d %s in %.2f s with %d %s (seed %llu)\n",
                 outcome.Made, OrderText(run.Order).c_str(), seconds, run.Jobs,
                 run.Jobs == 1 ? "job" : "jobs", static_cast<unsigned long long>(run.Seed));
  }
  return 0;
}

}  // namespace gridon
