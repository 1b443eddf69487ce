// Letting pending window events run, nested up to a fixed depth, with the stack it took.
#include "window/input/BoundedEventRun.h"

#include <algorithm>

namespace gridon {

BoundedEventRun::Level::Level(BoundedEventRun& run) : run_(run) {
  // The stack grows downwards on every platform the game is built for; this call's frame stands
  // for the depth of the call that entered the level. (The frame, not a local's address: a
  // sanitizer may keep locals on a stack of its own.)
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  if (run_.level_ == 0) run_.outermost_ = here;
  ++run_.level_;
  run_.deepestReached_ = std::max(run_.deepestReached_, run_.level_);
  if (here < run_.outermost_) {
    run_.deepestBytes_ =
        std::max(run_.deepestBytes_, static_cast<std::size_t>(run_.outermost_ - here));
  }
}

}  // namespace gridon
