// The generator's search loop. Every step is counted and QuitFlag is read in every step, but
// steps whose outcome is already known are taken together: passing over givens, and trying a
// digit that leaves the next open cell without any digit (place it, pass the givens, fail at
// that cell, come back). Where a redraw falls inside such a group the steps are taken singly,
// so the board at every redraw, and every solution met, are those of the plain step order.
#include "generator/PuzzleSearch.h"

#include <bit>

namespace gridon {

SearchBoard::SearchBoard() {
  for (int t = 0; t < kSearchCells; ++t) {
    const int x = t / 9;
    const int y = t % 9;
    ColumnUnit[t] = static_cast<std::uint8_t>(x);
    RowUnit[t] = static_cast<std::uint8_t>(9 + y);
    BlockUnit[t] = static_cast<std::uint8_t>(18 + 3 * (x / 3) + y / 3);
  }
  for (unsigned m = 0; m < BitCount.size(); ++m) {
    BitCount[m] = static_cast<std::uint8_t>(std::popcount(m));
  }
}

void SearchBoard::LinkOpenCells() {
  constexpr std::uint8_t kNoUnit = 27;
  int last = -1;
  for (int t = 0; t < kSearchCells; ++t) {
    PreviousOpen[t] = static_cast<std::int8_t>(last);
    if (Given[t] == 0) last = t;
  }
  last = kSearchCells;
  for (int t = kSearchCells - 1; t >= 0; --t) {
    const bool hasNext = last < kSearchCells;
    NextOpen[t] = static_cast<std::int8_t>(last);
    NextColumnUnit[t] = hasNext ? ColumnUnit[last] : kNoUnit;
    NextRowUnit[t] = hasNext ? RowUnit[last] : kNoUnit;
    NextBlockUnit[t] = hasNext ? BlockUnit[last] : kNoUnit;
    SeesNext[t] = hasNext && Sees(t, last) ? ~0u : 0u;
    if (Given[t] == 0) last = t;
  }
  for (int t = 0; t < kSearchCells; ++t) {
    const int next = NextOpen[t];
    const int second = next < kSearchCells ? NextOpen[next] : kSearchCells;
    SeesSecond[t] = second < kSearchCells && Sees(t, second) ? ~0u : 0u;
  }
}

void SearchBoard::MakeGiven(int t) {
  Given[t] = Entry[t];
  LinkOpenCells();
  // The new given's digit stays marked; the cells before it that it sees must no longer try it
  // when the search comes back to them. The cells after it were reached with it in place.
  const std::uint32_t digitBit = 1u << Entry[t];
  for (int c = 0; c < t; ++c) {
    if (Sees(c, t)) Untried[c] &= ~digitBit;
  }
}

// A state machine over the kinds of step: arriving at an open cell with no digit yet (Arrive),
// coming back to one after a failure further on (Return), and placing a digit (Place), which
// both go on to. Labels keep the hot path free of state variables.
SearchPause RunSearch(SearchBoard& b, const bool& quitFlag, bool stepCounted) {
  int t = b.T;
  std::int32_t stepsToRedraw = b.StepsToRedraw;
  int lastFailure = b.LastFailure;
  std::uint32_t candidates = 0;
  int next = 0;
  // The free digits of the next open cell while cell t holds none.
  std::uint32_t freeNext = 0;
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

Place:
  next = b.NextOpen[t];
  freeNext =
      ~(b.Used[b.NextColumnUnit[t]] | b.Used[b.NextRowUnit[t]] | b.Used[b.NextBlockUnit[t]]) &
      0x3FEu;
PlaceKnowingNext:
  if (next != kSearchCells) [[likely]] {
    // With no free digit next door every digit here is a dead end; with one, that digit is,
    // when the two cells see each other.
    const std::uint32_t sees = b.SeesNext[t];
    const std::uint32_t single = (freeNext & (freeNext - 1)) == 0 ? freeNext & sees : 0u;
    const std::uint32_t dead = candidates & (freeNext == 0 ? ~0u : single);
    const std::uint32_t alive = candidates & ~dead;
    // A dead digit costs its placing, the givens passed, the failure next door and the return.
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
        // Read the masks of the cell after next before this digit goes in, so that the next
        // look ahead does not wait for these writes.
        const std::uint32_t usedSecond = b.Used[b.NextColumnUnit[next]] |
                                         b.Used[b.NextRowUnit[next]] |
                                         b.Used[b.NextBlockUnit[next]];
        b.Untried[t] = candidates & ~(digitBit | (digitBit - 1));
        b.Entry[t] = static_cast<std::uint8_t>(std::countr_zero(digitBit));
        b.Mark(t, digitBit);
        const std::uint32_t freeSecond = ~(usedSecond | (digitBit & b.SeesSecond[t])) & 0x3FEu;
        candidates = freeNext & ~(digitBit & sees);
        t = next;
        // The step that arrives at the next cell, whose free digits are known already.
        if (--stepsToRedraw <= 0) [[unlikely]] {
          pause = SearchPause::Redraw;
          goto Pause;
        }
        if (quitFlag) [[unlikely]] {
          pause = SearchPause::Quit;
          goto Pause;
        }
        next = b.NextOpen[t];
        freeNext = freeSecond;
        goto PlaceKnowingNext;
      }
    }
  }
  // One step at a time: at the last cell, or where a redraw falls inside the steps above.
  {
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
