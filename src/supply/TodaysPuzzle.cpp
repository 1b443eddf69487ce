// Today's puzzle from the date: its level from the day of the week, its seed from the day's
// number.
#include "supply/TodaysPuzzle.h"

#include <array>
#include <charconv>
#include <ctime>

#include "supply/SupplyBatch.h"

namespace gridon {

DayOrder TodaysOrder(std::chrono::year_month_day date) {
  const std::chrono::sys_days day(date);
  // Indexed by the ISO day of the week, Monday 1 to Sunday 7.
  constexpr std::array<Level, 8> kLevelOfDay = {
      Level::Easy, Level::Easy,     Level::Moderate, Level::Hard,
      Level::Hard, Level::Fiendish, Level::Fiendish, Level::Fiendish,
  };
  DayOrder order;
  order.Order.Level = kLevelOfDay[std::chrono::weekday(day).iso_encoding()];
  order.Order.Clues = kTodaysClues;
  // The day's number since 1970-01-01, kept apart from the small seeds people type.
  constexpr std::uint64_t kDaySeedBase = 0x7D0DA75EED000000ULL;
  order.Seed = kDaySeedBase + static_cast<std::uint64_t>(day.time_since_epoch().count());
  return order;
}

std::optional<MadePuzzle> MakeTodaysPuzzle(std::chrono::year_month_day date, std::stop_token stop) {
  const DayOrder day = TodaysOrder(date);
  // Puzzle 0 of a batch of the day's seed, as gridon-generate --today makes it.
  return MakePuzzle(day.Order, PuzzleSeed(day.Seed, 0), stop);
}

std::optional<std::chrono::year_month_day> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto number = [&](std::size_t from, std::size_t length) -> std::optional<int> {
    int value = 0;
    const char* first = text.data() + from;
    const auto [last, error] = std::from_chars(first, first + length, value);
    if (error != std::errc() || last != first + length || *first == '+' || *first == '-') {
      return std::nullopt;
    }
    return value;
  };
  const auto y = number(0, 4);
  const auto m = number(5, 2);
  const auto d = number(8, 2);
  if (!y || !m || !d) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*y),
                                         std::chrono::month(static_cast<unsigned>(*m)),
                                         std::chrono::day(static_cast<unsigned>(*d))};
  if (!date.ok()) return std::nullopt;
  return date;
}

std::chrono::year_month_day LocalDateToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                     std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                     std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

}  // namespace gridon
