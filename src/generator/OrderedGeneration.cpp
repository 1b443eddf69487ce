// Ordered parallel generation: workers take the next puzzle number, the caller's thread hands
// the lines over in order from a bounded window of finished puzzles.
#include "generator/OrderedGeneration.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "generator/BoardLine.h"
#include "generator/SolutionEnumeration.h"

namespace gridon {
namespace {

// How far the workers may run ahead of the oldest undelivered puzzle, per worker: enough to
// ride out a few long searches without holding more than a few lines each.
constexpr std::int64_t kSlotsPerJob = 64;
// How often a wait looks at the stop flag, which is set from outside without a notification.
constexpr auto kStopPoll = std::chrono::milliseconds(20);

class OrderedRun {
 public:
  OrderedRun(PuzzleRange range, int jobs, const std::atomic<bool>& stop)
      : from_(range.From),
        to_(range.To),
        stop_(stop),
        next_(range.From),
        oldest_(range.From),
        slots_(static_cast<std::size_t>(std::max(1, jobs) * kSlotsPerJob)) {}

  std::int64_t Run(int jobs, const std::function<bool(std::int32_t, const std::string&)>& deliver) {
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j) workers.emplace_back([this] { Work(); });
    std::int64_t delivered = 0;
    for (std::int64_t n = from_; n <= to_; ++n) {
      const std::optional<std::string> line = Take(n);
      if (!line || !deliver(static_cast<std::int32_t>(n), *line)) break;
      ++delivered;
    }
    Halt();
    for (auto& worker : workers) worker.join();
    return delivered;
  }

 private:
  std::size_t SlotOf(std::int64_t n) const {
    return static_cast<std::size_t>((n - from_) % static_cast<std::int64_t>(slots_.size()));
  }

  void Halt() {
    {
      const std::lock_guard lock(mutex_);
      halted_ = true;
    }
    roomFreed_.notify_all();
  }

  // The line of puzzle n once a worker has made it; nothing when the run stops first.
  std::optional<std::string> Take(std::int64_t n) {
    std::unique_lock lock(mutex_);
    auto& slot = slots_[SlotOf(n)];
    for (;;) {
      if (stop_.load()) {
        lock.unlock();
        Halt();
        return std::nullopt;
      }
      if (slot) break;
      lineReady_.wait_for(lock, kStopPoll);
    }
    std::optional<std::string> line = std::move(slot);
    slot.reset();
    oldest_ = n + 1;
    lock.unlock();
    roomFreed_.notify_all();
    return line;
  }

  void Work() {
    for (;;) {
      std::int64_t n = 0;
      {
        std::unique_lock lock(mutex_);
        roomFreed_.wait(lock, [this] {
          return halted_ || next_ > to_ ||
                 next_ < oldest_ + static_cast<std::int64_t>(slots_.size());
        });
        if (halted_ || next_ > to_) return;
        n = next_++;
      }
      const GeneratedPuzzle puzzle = GeneratePuzzle(static_cast<std::int32_t>(n));
      std::string line = PuzzleLineOf(puzzle.Solution, puzzle.Given);
      {
        const std::lock_guard lock(mutex_);
        slots_[SlotOf(n)] = std::move(line);
      }
      lineReady_.notify_one();
    }
  }

  const std::int64_t from_;
  const std::int64_t to_;
  const std::atomic<bool>& stop_;

  std::mutex mutex_;
  std::condition_variable lineReady_;
  std::condition_variable roomFreed_;
  bool halted_ = false;
  std::int64_t next_;
  std::int64_t oldest_;
  std::vector<std::optional<std::string>> slots_;
};

}  // namespace

std::int64_t GenerateInOrder(PuzzleRange range, int jobs, const std::atomic<bool>& stop,
                             const std::function<bool(std::int32_t, const std::string&)>& deliver) {
  if (range.From > range.To) return 0;
  const std::int64_t count = static_cast<std::int64_t>(range.To) - range.From + 1;
  const int workers = static_cast<int>(std::clamp<std::int64_t>(jobs, 1, count));
  OrderedRun run(range, workers, stop);
  return run.Run(workers, deliver);
}

}  // namespace gridon
