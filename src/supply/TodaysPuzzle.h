// Today's puzzle: the same for every player on a given date, made from the date alone, its level
// rising through the week.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string_view>

#include "supply/PuzzleMaker.h"

namespace gridon {

// Every day's puzzle has this many givens.
inline constexpr int kTodaysClues = 30;

struct DayOrder {
  PuzzleOrder Order;
  // The seed of a batch whose puzzle 0 is the day's puzzle.
  std::uint64_t Seed = 0;
};

// The order and seed of a date's puzzle: Monday Easy, Tuesday Moderate, Wednesday and Thursday
// Hard, Friday to Sunday Fiendish.
DayOrder TodaysOrder(std::chrono::year_month_day date);

std::optional<MadePuzzle> MakeTodaysPuzzle(std::chrono::year_month_day date,
                                           std::stop_token stop = {});

// "2026-12-15" as a date; empty for anything else, an impossible day included.
std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);

// The local date now.
std::chrono::year_month_day LocalDateToday();

}  // namespace gridon
