// Letting pending window events run, nested one call inside another up to a fixed depth.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gridon {

// Every handler that lets events run may have further handlers run inside it, and those in
// turn: that nesting is how the game's input is meant to interleave, so it is kept exactly up
// to a fixed depth. Past that depth a call lets nothing run, and whatever is still queued runs
// at the outer levels, in its order, once they go on. A backlog of any length thus costs at most
// that many levels of stack, instead of one level per queued event.
class BoundedEventRun {
 public:
  // Each level costs about 2.2 KiB of stack in a Release build (the burst test reports the
  // figure): 32 levels take some 70 KiB of the 8 MiB a program's main thread is given, and lie
  // far deeper than any ordinary run of input nests.
  static constexpr int kDeepestLevel = 32;

  explicit BoundedEventRun(int deepestLevel = kDeepestLevel) : deepestLevel_(deepestLevel) {}

  // Calls `dispatch` one level deeper, unless `deepestLevel` calls are running already.
  template <typename Dispatch>
  void Run(Dispatch&& dispatch) {
    if (level_ >= deepestLevel_) return;
    Level level(*this);
    dispatch();
  }

  // Changes the depth; only between runs.
  void SetDeepestLevel(int deepestLevel) { deepestLevel_ = deepestLevel; }
  int DeepestLevel() const { return deepestLevel_; }

  // The most calls that have been running one inside another so far.
  int DeepestLevelReached() const { return deepestReached_; }
  // The stack the deepest of them stood below the outermost one, in bytes: what the levels in
  // between cost.
  std::size_t DeepestStackBytes() const { return deepestBytes_; }

 private:
  // Enters a level for as long as it lives, and leaves it on every way out, the exception that
  // ends the program during start-up included.
  class Level {
   public:
    explicit Level(BoundedEventRun& run);
    ~Level() { --run_.level_; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

   private:
    BoundedEventRun& run_;
  };

  int deepestLevel_;
  int level_ = 0;
  int deepestReached_ = 0;
  // Where the outermost call stands on the stack.
  std::uintptr_t outermost_ = 0;
  std::size_t deepestBytes_ = 0;
};

}  // namespace gridon
