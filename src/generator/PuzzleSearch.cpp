// The generator's search loop. Every step is counted and QuitFlag is read in every step, but
// steps whose outcome is already known are taken together: passing over givens, and trying a
// digit that leaves the next open cell without any digit (place it, pass the givens, fail at
// that cell, come back). Where a redraw falls inside such a group the steps are taken singly,
// so the board at every redraw, and every solution met, are those of the plain step order.
#include "generator/PuzzleSearch.h"

#include <bit>

namespace gridon {
namespace {

constexpr std::uint32_t PackedUnits(int t) {
  const int x = t / 9;
  const int y = t % 9;
  return static_cast<std::uint32_t>(x) | static_cast<std::uint32_t>(9 + y) << 8 |
         static_cast<std::uint32_t>(18 + 3 * (x / 3) + y / 3) << 16;
}

}  // namespace

SearchBoard::SearchBoard() {
  for (int t = 0; t < kSearchCells; ++t) Units[t] = PackedUnits(t);
  for (unsigned m = 0; m < BitCount.size(); ++m) {
    BitCount[m] = static_cast<std::uint8_t>(std::popcount(m));
  }
}

bool SearchBoard::ShareAUnit(int a, int b) const {
  const std::uint32_t ua = Units[a];
  const std::uint32_t ub = Units[b];
  return (ua & 0xFF) == (ub & 0xFF) || (ua & 0xFF00) == (ub & 0xFF00) || (ua >> 16) == (ub >> 16);
}

void SearchBoard::LinkOpenCells() {
  int last = -1;
  for (int t = 0; t < kSearchCells; ++t) {
    PreviousOpen[t] = static_cast<std::int8_t>(last);
    if (Given[t] == 0) last = t;
  }
  last = kSearchCells;
  for (int t = kSearchCells - 1; t >= 0; --t) {
    NextOpen[t] = static_cast<std::int8_t>(last);
    SharesWithNext[t] = last < kSearchCells && ShareAUnit(t, last) ? ~0u : 0u;
    if (Given[t] == 0) last = t;
  }
}

void SearchBoard::MakeGiven(int t) {
  Given[t] = Entry[t];
  LinkOpenCells();
  // The new given's digit stays marked; the cells before it that it sees must no longer try it
  // when the search comes back to them. The cells after it were reached with it in place.
  const std::uint32_t digitBit = 1u << Entry[t];
  for (int c = 0; c < t; ++c) {
    if (ShareAUnit(c, t)) Untried[c] &= ~digitBit;
  }
}

// A state machine over the three kinds of step: arriving at an open cell with no digit yet
// (Arrive), coming back to one after a failure further on (Return), and placing a digit (Place),
// which either step goes on to. Labels keep the hot path free of state variables.
SearchPause RunSearch(SearchBoard& b, const bool& quitFlag, bool stepCounted) {
  int t = b.T;
  std::int32_t stepsToRedraw = b.StepsToRedraw;
  int lastFailure = b.LastFailure;
  std::uint32_t candidates = 0;
  SearchPause pause = SearchPause::Quit;
  if (b.Entry[t] == 0) {
    if (stepCounted) goto ArriveCounted;
    goto Arrive;
  }
  if (stepCounted) goto ReturnCounted;
  goto Return;

Arrive:
  if (--stepsToRedraw <= 0) [[unlikely]] {
    pause = SearchPause::Redraw;
    goto Pause;
  }
ArriveCounted:
  if (quitFlag) [[unlikely]] {
    pause = SearchPause::Quit;
    goto Pause;
  }
  candidates = b.FreeAt(t);
  if (candidates == 0) goto Fail;

Place : {
  const int next = b.NextOpen[t];
  if (next != kSearchCells) [[likely]] {
    // Look at the next open cell: with no free digit there, every digit here is a dead end;
    // with one, it is the dead end if the two cells see each other.
    const std::uint32_t freeNext = b.FreeAt(next);
    const std::uint32_t shares = b.SharesWithNext[t];
    const std::uint32_t single = (freeNext & (freeNext - 1)) == 0 ? freeNext & shares : 0u;
    const std::uint32_t dead = candidates & (freeNext == 0 ? ~0u : single);
    const std::uint32_t alive = candidates & ~dead;
    // A dead digit: its placing, the givens passed, the failure next door, and the step back.
    const std::int32_t stepsPerDead = next - t + 1;
    if (alive == 0) {
      const std::int32_t steps = b.BitCount[candidates] * stepsPerDead;
      if (steps < stepsToRedraw) {
        stepsToRedraw -= steps;
        goto Fail;
      }
    } else {
      const std::uint32_t digitBit = alive & (0u - alive);
      const bool deadBefore = (dead & (digitBit - 1)) != 0;
      const std::int32_t steps = (deadBefore ? stepsPerDead : 0) + next - t - 1;
      if (steps < stepsToRedraw) {
        stepsToRedraw -= steps;
        if (deadBefore) lastFailure = next;
        b.Untried[t] = candidates & ~(digitBit | (digitBit - 1));
        b.Entry[t] = static_cast<std::uint8_t>(std::countr_zero(digitBit));
        b.Mark(t, digitBit);
        t = next;
        // The step that arrives at the next cell, whose free digits are known already.
        candidates = freeNext & ~(digitBit & shares);
        if (--stepsToRedraw <= 0) [[unlikely]] {
          pause = SearchPause::Redraw;
          goto Pause;
        }
        if (quitFlag) [[unlikely]] {
          pause = SearchPause::Quit;
          goto Pause;
        }
        goto Place;
      }
    }
  }
  // One step at a time: at the last cell, or where a redraw falls inside the steps above.
  const std::uint32_t digitBit = candidates & (0u - candidates);
  b.Untried[t] = candidates ^ digitBit;
  b.Entry[t] = static_cast<std::uint8_t>(std::countr_zero(digitBit));
  b.Mark(t, digitBit);
  if (next == kSearchCells) [[unlikely]] {
    pause = SearchPause::FullSolution;
    goto Pause;
  }
  stepsToRedraw -= next - t - 1;  // the givens passed over, one step each
  t = next;
  goto Arrive;
}

Fail:
  b.Entry[t] = 0;
  lastFailure = t;
  t = b.PreviousOpen[t];
  if (t < 0) [[unlikely]] {
    pause = SearchPause::Exhausted;
    goto Pause;
  }

Return:
  if (--stepsToRedraw <= 0) [[unlikely]] {
    pause = SearchPause::Redraw;
    goto Pause;
  }
ReturnCounted:
  if (quitFlag) [[unlikely]] {
    pause = SearchPause::Quit;
    goto Pause;
  }
  b.Clear(t, 1u << b.Entry[t]);
  candidates = b.Untried[t];
  if (candidates == 0) goto Fail;
  goto Place;

Pause:
  b.T = t;
  b.StepsToRedraw = stepsToRedraw;
  b.LastFailure = lastFailure;
  return pause;
}

}  // namespace gridon
