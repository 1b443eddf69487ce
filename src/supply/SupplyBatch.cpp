// A batch of made puzzles: workers take the next number, the caller hands them over in order.
#include "supply/SupplyBatch.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace gridon {

std::uint64_t PuzzleSeed(std::uint64_t batchSeed, int index) {
  // One step of SplitMix64 per number, from the batch's seed: distinct numbers, distinct seeds.
  return batchSeed * 0xD1B54A32D192ED03ULL +
         static_cast<std::uint64_t>(index) * 0x9E3779B97F4A7C15ULL;
}

BatchOutcome MakeBatch(const PuzzleOrder& order, int count, std::uint64_t seed, int jobs,
                       std::stop_token stop,
                       const std::function<void(int index, const MadePuzzle&)>& deliver) {
  BatchOutcome outcome;
  if (count <= 0) return outcome;
  jobs = std::max(1, std::min(jobs, count));
  // Workers wait rather than run further ahead of the next puzzle to hand over.
  const int ahead = 4 * jobs;
  std::mutex mutex;
  std::condition_variable changed;
  int nextToTake = 0;
  int nextToHand = 0;
  bool ending = false;
  // Made puzzles not yet handed over, by number; an empty one was given up.
  std::map<int, std::optional<MadePuzzle>> made;
  std::stop_source workersStop;
  const std::stop_callback forward(stop, [&] {
    workersStop.request_stop();
    const std::lock_guard lock(mutex);
    changed.notify_all();
  });

  const auto work = [&] {
    const std::stop_token token = workersStop.get_token();
    while (true) {
      int index = 0;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] {
          return ending || token.stop_requested() || nextToTake >= count ||
                 nextToTake < nextToHand + ahead;
        });
        if (ending || token.stop_requested() || nextToTake >= count) return;
        index = nextToTake++;
      }
      std::optional<MadePuzzle> puzzle = MakePuzzle(order, PuzzleSeed(seed, index), token);
      {
        const std::lock_guard lock(mutex);
        made.emplace(index, std::move(puzzle));
      }
      changed.notify_all();
    }
  };
  {
    std::vector<std::jthread> workers;
    for (int j = 0; j < jobs; ++j) workers.emplace_back(work);
    while (nextToHand < count) {
      std::optional<MadePuzzle> puzzle;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return made.contains(nextToHand) || stop.stop_requested(); });
        // Stopped: nothing more is handed over, even a puzzle already made.
        if (stop.stop_requested()) break;
        puzzle = std::move(made.at(nextToHand));
        made.erase(nextToHand);
        if (!puzzle) break;
        ++nextToHand;
      }
      // Before the puzzle is handed over, so a worker can start on a further one meanwhile.
      changed.notify_all();
      deliver(nextToHand - 1, *puzzle);
      ++outcome.Made;
    }
    {
      const std::lock_guard lock(mutex);
      ending = true;
    }
    workersStop.request_stop();
    changed.notify_all();
  }
  if (outcome.Made < count) {
    if (stop.stop_requested()) {
      outcome.Stopped = true;
    } else {
      outcome.GaveUp = true;
    }
  }
  return outcome;
}

}  // namespace gridon
