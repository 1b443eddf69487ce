// The generator's search loop. Every step is counted, but steps whose outcome is already known
// are taken together: passing over givens; trying a digit whose subtree ends within the next two
// open cells (the next one has no free digit, or the one after it has none whatever the next one
// takes); and coming back through cells that have only such digits left. Where a redraw falls
// inside such a group the steps are taken singly, so the board at every redraw, and every
// solution met, are those of the plain step order.
#include "generator/PuzzleSearch.h"

#include <bit>

namespace gridon {
namespace {

constexpr std::uint32_t kAllDigits = 0x3FEu;
constexpr std::uint16_t kSeesKey = 1024;

// The marks with digitBit added in the masks that `covering` selects, written whole: marking
// masks one by one in a copy would leave narrow stores inside wide ones, which the next copy
// could not read until they had reached the cache.
inline SearchBoard::UsedMasks Marked(const SearchBoard::UsedMasks& used,
                                     const SearchBoard::UsedMasks& covering,
                                     std::uint32_t digitBit) {
  const auto digit = static_cast<std::uint16_t>(digitBit);
  const auto& in = used.Lanes;
  const auto& at = covering.Lanes;
  return {{in[0] | (at[0] & digit), in[1] | (at[1] & digit), in[2] | (at[2] & digit),
           in[3] | (at[3] & digit)}};
}

// All ones if the set of digits x is empty, else 0, by arithmetic rather than a comparison.
constexpr std::uint32_t NoneIn(std::uint32_t x) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(x - 1) >> 31);
}

// The search's own state between steps: the open cell of the step in hand, which holds no digit;
// its digits still to try, the free digits of the next two open cells, and the digits among
// them whose subtree ends within those cells.
struct Hand {
  int T = 0;
  std::uint32_t Candidates = 0;
  std::uint32_t FreeNext = 0;
  std::uint32_t FreeSecond = 0;
  std::uint32_t Dead = 0;
};

// The helpers below that run in every step are inlined at any optimisation level: called, they
// would keep the Hand in memory, and every step would wait for its own stores.

// The steps the dead digits in `digits` take, from placing each to the step after its subtree:
// the givens passed, the next cell's step, and for every digit the next cell then takes, its
// placing, the givens passed and the failing step at the cell after it.
inline std::int32_t StepsOfDead(const SearchBoard& b, const Hand& h, std::uint32_t digits) {
  const int t = h.T;
  // Each takes as many steps as the next cell has digits to try, one less for a digit that is
  // free there and taken away from it.
  const std::int32_t perDigit = b.ToNext[t] + b.BitCount[h.FreeNext] * b.NextToSecond[t];
  const std::int32_t shared = b.BitCount[digits & h.FreeNext & b.SeesNext[t]];
  return b.BitCount[digits] * perDigit - shared * b.NextToSecond[t];
}

// Arriving at h.T: works out which digits there are dead ends and keeps what a return needs.
[[gnu::always_inline]] inline void Analyse(SearchBoard& b, Hand& h) {
  const int t = h.T;
  h.Dead =
      b.Emptying[h.FreeNext + b.NextDeadKey[t]] | b.Emptying[h.FreeSecond + b.SecondDeadKey[t]];
  b.FreeNext[t] = h.FreeNext;
  b.FreeSecond[t] = h.FreeSecond;
  b.Dead[t] = h.Dead;
}

// Coming back to h.T: its digit goes, and what the arrival found there holds again.
[[gnu::always_inline]] inline void Resume(const SearchBoard& b, Hand& h) {
  const int t = h.T;
  h.Candidates = b.Untried[t];
  h.FreeNext = b.FreeNext[t];
  h.FreeSecond = b.FreeSecond[t];
  h.Dead = b.Dead[t];
}

// Places digitBit in h.T and moves on to the next open cell, which gets its used marks and the
// place to fall back to; Analyse finishes the arrival.
[[gnu::always_inline]] inline void Advance(SearchBoard& b, Hand& h, std::uint32_t digitBit) {
  const int t = h.T;
  const int next = b.NextOpen[t];
  const SearchBoard::UsedMasks& used = b.Used[t];
  const std::uint32_t untried = h.Candidates & ~(digitBit | (digitBit - 1));
  b.Untried[t] = untried;
  b.Placed[t] = digitBit;
  // With only dead digits left here, a failure after this cell goes on past it, trying them on
  // the way. Chosen by a mask rather than a branch, which would be hard to predict; the branch
  // below is not, as a cell seldom keeps dead digits only.
  const std::int32_t pass = static_cast<std::int32_t>(NoneIn(untried & ~h.Dead));
  std::int32_t passSteps = 1 + b.FallBackSteps[t];
  if ((untried & static_cast<std::uint32_t>(pass)) != 0) passSteps += StepsOfDead(b, h, untried);
  b.FallBackTo[next] = (b.FallBackTo[t] & pass) | (t & ~pass);
  b.FallBackSteps[next] = passSteps & pass;
  const std::uint32_t usedThird =
      used[b.ThirdColumnUnit[t]] | used[b.ThirdRowUnit[t]] | used[b.ThirdBlockUnit[t]];
  b.Used[next] = Marked(used, b.Covering[t], digitBit);
  h.Candidates = h.FreeNext & ~(digitBit & b.SeesNext[t]);
  h.FreeNext = h.FreeSecond & ~(digitBit & b.SeesSecond[t]);
  h.FreeSecond = ~(usedThird | (digitBit & b.SeesThird[t])) & kAllDigits;
  h.T = next;
}

// Arriving at h.T with nothing known yet.
inline void ArriveAfresh(SearchBoard& b, Hand& h) {
  const int t = h.T;
  const int next = b.NextOpen[t];
  const int second = next < kSearchCells ? int{b.NextOpen[next]} : kSearchCells;
  const SearchBoard::UsedMasks& used = b.Used[t];
  const auto freeAt = [&](int c) {
    if (c >= kSearchCells) return kAllDigits;
    return ~(used[b.ColumnUnit[c]] | used[b.RowUnit[c]] | used[b.BlockUnit[c]]) & kAllDigits;
  };
  h.Candidates = freeAt(t);
  h.FreeNext = freeAt(next);
  h.FreeSecond = freeAt(second);
  Analyse(b, h);
}

}  // namespace

SearchBoard::SearchBoard() {
  for (int t = 0; t < kSearchCells; ++t) {
    const int x = t / 9;
    const int y = t % 9;
    ColumnUnit[t] = static_cast<std::uint8_t>(x);
    RowUnit[t] = static_cast<std::uint8_t>(9 + y);
    BlockUnit[t] = static_cast<std::uint8_t>(18 + 3 * (x / 3) + y / 3);
    for (const int unit : {ColumnUnit[t], RowUnit[t], BlockUnit[t]}) {
      Covering[t].Lanes[unit / 8][unit % 8] = 0xFFFF;
    }
  }
  for (unsigned m = 0; m < BitCount.size(); ++m) {
    BitCount[m] = static_cast<std::uint8_t>(std::popcount(m));
  }
  for (unsigned f = 0; f < kSeesKey; ++f) {
    const bool single = std::popcount(f) == 1;
    Emptying[f] = f == 0 ? kAllDigits : 0;
    Emptying[kSeesKey + f] = f == 0 ? kAllDigits : single ? static_cast<std::uint16_t>(f) : 0;
  }
}

int SearchBoard::DigitAt(int t) const {
  const bool shown = Given[t] != 0 || t < T || (t == T && StepReturns);
  return shown ? std::countr_zero(Placed[t]) : 0;
}

void SearchBoard::PlaceFirstGiven(int t, std::uint32_t digitBit) {
  Given[t] = static_cast<std::uint8_t>(std::countr_zero(digitBit));
  Placed[t] = digitBit;
  Used[0] = Marked(Used[0], Covering[t], digitBit);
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
    NextOpen[t] = static_cast<std::int8_t>(last);
    if (Given[t] == 0) last = t;
  }
  const auto after = [this](int t) { return t < kSearchCells ? int{NextOpen[t]} : kSearchCells; };
  const auto sees = [this](int a, int b) { return b < kSearchCells && Sees(a, b) ? ~0u : 0u; };
  for (int t = 0; t < kSearchCells; ++t) {
    const int next = after(t);
    const int second = after(next);
    const int third = after(second);
    const bool hasThird = third < kSearchCells;
    ThirdColumnUnit[t] = hasThird ? ColumnUnit[third] : kNoUnit;
    ThirdRowUnit[t] = hasThird ? RowUnit[third] : kNoUnit;
    ThirdBlockUnit[t] = hasThird ? BlockUnit[third] : kNoUnit;
    SeesNext[t] = sees(t, next);
    SeesSecond[t] = sees(t, second);
    SeesThird[t] = sees(t, third);
    NextDeadKey[t] = SeesNext[t] != 0 ? kSeesKey : 0;
    SecondDeadKey[t] = SeesSecond[t] != 0 ? kSeesKey : 0;
    ToNext[t] = next - t + 1;
    NextToSecond[t] = second - next + 1;
  }
}

void SearchBoard::Start() {
  T = 0;
  StepReturns = false;
  StepsToRedraw = kStepsPerRedraw;
  FallBackTo[0] = -1;
  FallBackSteps[0] = 0;
}

void SearchBoard::MakeGiven(int t) {
  Given[t] = static_cast<std::uint8_t>(std::countr_zero(Placed[t]));
  LinkOpenCells();
  // The board is full and every open cell is on the search path. Going along it again, with the
  // new given marked from the start, works out what each cell found on arrival: the cells before
  // the given that see it no longer have its digit to try.
  UsedMasks givens;
  for (int c = 0; c < kSearchCells; ++c) {
    if (Given[c] != 0) givens = Marked(givens, Covering[c], Placed[c]);
  }
  Used[0] = givens;
  FallBackTo[0] = -1;
  FallBackSteps[0] = 0;
  Hand h;
  for (;;) {
    ArriveAfresh(*this, h);
    const std::uint32_t digitBit = Placed[h.T];
    if (h.T == kSearchLastCell) {
      Untried[h.T] = h.Candidates & ~(digitBit | (digitBit - 1));
      break;
    }
    Advance(*this, h, digitBit);
  }
  T = kSearchLastCell;
  StepReturns = true;
}

// A state machine with one hot state, Decide: the step in hand works on open cell h.T, which
// holds no digit, and every step up to and including it is counted.
SearchPause RunSearch(SearchBoard& b, const bool& quitFlag, bool stepCounted) {
  Hand h;
  h.T = b.T;
  std::int32_t stepsToRedraw = b.StepsToRedraw;
  bool stepReturns = b.StepReturns;
  SearchPause pause = SearchPause::Quit;

  if (!stepCounted && --stepsToRedraw <= 0) {
    pause = SearchPause::Redraw;
    goto Pause;
  }
  if (quitFlag) goto Pause;
  stepReturns = false;
  if (b.StepReturns) {
    Resume(b, h);
  } else {
    ArriveAfresh(b, h);
  }

Decide:
  if (h.T != kSearchLastCell) [[likely]] {
    // Mostly the smallest digit left leads further: going on with it does not wait for the
    // dead ends to be known, which are needed only to check that it does.
    std::uint32_t digitBit = h.Candidates & (0u - h.Candidates);
    std::int32_t steps = b.ToNext[h.T] - 1;  // the givens after h.T, the arrival at the next cell
    if ((digitBit & ~h.Dead) == 0) {
      std::uint32_t alive = h.Candidates & ~h.Dead;
      if (alive == 0) {
        // Every digit left is a dead end: the cell fails, the search comes back through the
        // cells before it that have only dead ends left, and one step more reaches the cell to
        // go on at, which has a digit with a longer subtree.
        const std::int32_t fallSteps = StepsOfDead(b, h, h.Candidates) + b.FallBackSteps[h.T] + 1;
        if (fallSteps >= stepsToRedraw) goto OneStep;
        stepsToRedraw -= fallSteps;
        h.T = b.FallBackTo[h.T];
        if (h.T < 0) [[unlikely]] {
          ++stepsToRedraw;  // there is no cell to come back to
          pause = SearchPause::Exhausted;
          goto Pause;
        }
        Resume(b, h);
        alive = h.Candidates & ~h.Dead;
        steps = b.ToNext[h.T] - 1;
      }
      digitBit = alive & (0u - alive);
      // The dead digits below it come first.
      steps += StepsOfDead(b, h, h.Candidates & (digitBit - 1));
    }
    if (steps < stepsToRedraw) {
      stepsToRedraw -= steps;
      Advance(b, h, digitBit);
      Analyse(b, h);
      goto Decide;
    }
  }
OneStep:
  // One step at a time: at the last cell, or where a redraw falls inside the steps above.
  if (h.Candidates == 0) {
    h.T = b.PreviousOpen[h.T];
    if (h.T < 0) [[unlikely]] {
      pause = SearchPause::Exhausted;
      goto Pause;
    }
    // The step that comes back to the open cell before.
    if (--stepsToRedraw <= 0) [[unlikely]] {
      pause = SearchPause::Redraw;
      stepReturns = true;
      goto Pause;
    }
    Resume(b, h);
    goto Decide;
  }
  {
    const std::uint32_t digitBit = h.Candidates & (0u - h.Candidates);
    if (h.T == kSearchLastCell) [[unlikely]] {
      b.Untried[h.T] = h.Candidates ^ digitBit;
      b.Placed[h.T] = digitBit;
      pause = SearchPause::FullSolution;
      stepReturns = true;
      goto Pause;
    }
    // The givens passed over, one step each, and the step that arrives at the next open cell;
    // a redraw there finds it empty, and the search works out its digits afresh afterwards.
    stepsToRedraw -= b.ToNext[h.T] - 1;
    Advance(b, h, digitBit);
    if (stepsToRedraw <= 0) [[unlikely]] {
      pause = SearchPause::Redraw;
      goto Pause;
    }
    Analyse(b, h);
    goto Decide;
  }

Pause:
  b.T = h.T;
  b.StepReturns = stepReturns;
  b.StepsToRedraw = stepsToRedraw;
  return pause;
}

}  // namespace gridon
