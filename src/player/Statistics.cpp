// Solved games added up per number of clues, and their text form.
#include "player/Statistics.h"

#include <algorithm>
#include <charconv>

#include "solver/Levels.h"

namespace gridon {
namespace {

constexpr std::string_view kHeader = "gridon statistics 1";
constexpr std::int64_t kMostSeconds = 100LL * 365 * 24 * 3600;

// The whole token as a number from `least` to `most`.
std::optional<std::int64_t> NumberOf(std::string_view token, std::int64_t least,
                                     std::int64_t most) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc{} || end != token.data() + token.size() || token.empty()) return {};
  if (value < least || value > most) return {};
  return value;
}

// A level is one of the solver's level names, as it wrote them.
bool IsLevelName(std::string_view token) {
  for (int level = 1; level <= kLevelCount; ++level) {
    if (token == LevelName(static_cast<Level>(level))) return true;
  }
  return false;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    words.push_back(line.substr(0, space));
    if (space == std::string_view::npos) break;
    line.remove_prefix(space + 1);
  }
  return words;
}

}  // namespace

void Statistics::Add(SolvedGame game) {
  games_.push_back(std::move(game));
  if (games_.size() > kMostSolvedGames) games_.erase(games_.begin());
}

namespace {

// The games that `keyOf` gives a key, summed up per key.
template <typename Key, typename KeyOf>
std::map<Key, ClueSummary> Summarise(const std::vector<SolvedGame>& games, KeyOf keyOf) {
  std::map<Key, std::vector<std::int64_t>> times;
  std::map<Key, ClueSummary> summaries;
  for (const SolvedGame& game : games) {
    const std::optional<Key> key = keyOf(game);
    if (!key) continue;
    times[*key].push_back(game.Seconds);
    ClueSummary& summary = summaries[*key];
    summary.HintsUsed += game.HintsUsed;
    if (game.HintsUsed == 0) {
      summary.BestWithoutHints =
          std::min(summary.BestWithoutHints.value_or(game.Seconds), game.Seconds);
    }
  }
  for (auto& [key, seconds] : times) {
    std::sort(seconds.begin(), seconds.end());
    ClueSummary& summary = summaries[key];
    summary.Solved = static_cast<int>(seconds.size());
    summary.BestSeconds = seconds.front();
    const std::size_t middle = seconds.size() / 2;
    summary.MedianSeconds =
        seconds.size() % 2 == 1 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
  }
  return summaries;
}

}  // namespace

std::map<int, ClueSummary> Statistics::ByClues() const {
  return Summarise<int>(games_, [](const SolvedGame& game) { return std::optional(game.Clues); });
}

std::map<Level, ClueSummary> Statistics::ByLevel() const {
  return Summarise<Level>(games_, [](const SolvedGame& game) -> std::optional<Level> {
    for (int level = 1; level <= kLevelCount; ++level) {
      if (game.Level == LevelName(static_cast<Level>(level))) return static_cast<Level>(level);
    }
    return std::nullopt;
  });
}

std::string FormatStatistics(const Statistics& statistics) {
  std::string text(kHeader);
  text += '\n';
  for (const SolvedGame& game : statistics.Games()) {
    text += "game " + std::to_string(game.Clues) + ' ' + std::to_string(game.Seconds) + ' ' +
            std::to_string(game.HintsUsed) + ' ' + (game.Level.empty() ? "-" : game.Level) + '\n';
  }
  return text;
}

StatisticsRead ParseStatistics(std::string_view text) {
  const auto refuse = [](std::size_t line, const std::string& why) {
    return StatisticsRead{std::nullopt, "line " + std::to_string(line) + ": " + why};
  };
  if (text.empty() || text.back() != '\n')
    return refuse(1, "the file does not end with a line end");
  text.remove_suffix(1);
  Statistics statistics;
  std::size_t number = 0;
  while (true) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (number == 1) {
      if (line != kHeader) return refuse(1, "this is not a statistics file of this game");
    } else {
      const auto words = Words(line);
      if (words.size() != 5 || words[0] != "game") return refuse(number, "not a solved game");
      const auto clues = NumberOf(words[1], 1, 80);
      const auto seconds = NumberOf(words[2], 0, kMostSeconds);
      const auto hints = NumberOf(words[3], 0, 81);
      if (!clues || !seconds || !hints) return refuse(number, "a number out of range");
      if (words[4] != "-" && !IsLevelName(words[4])) return refuse(number, "no level");
      if (statistics.Games().size() >= kMostSolvedGames) return refuse(number, "too many games");
      statistics.Add({static_cast<int>(*clues), *seconds, static_cast<int>(*hints),
                      words[4] == "-" ? std::string() : std::string(words[4])});
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return {statistics, {}};
}

}  // namespace gridon
