// Solved games added up per number of clues, and their text form.
#include "player/Statistics.h"

#include <algorithm>
#include <charconv>

#include "solver/Levels.h"

namespace gridon {
namespace {

// The version this game writes and reads; a header of the stem followed by a whole number from 2
// up is taken as a newer game's file instead.
constexpr std::string_view kHeader = "gridon statistics 1";
constexpr std::string_view kHeaderStem = "gridon statistics ";

// The whole token as a number from `least` to `most`.
std::optional<std::int64_t> NumberOf(std::string_view token, std::int64_t least,
                                     std::int64_t most) {
  std::int64_t value = 0;
  // from_chars takes no sign or space, and the end check refuses a partial number, so "12x" or
  // "+5" gives none.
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

// Splits on each single space: two spaces in a row make an empty word, which leaves a record with
// the wrong word count.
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
  // Clamping here keeps every stored game inside what ParseRecord accepts, so a written file
  // always reads back.
  game.Clues = std::clamp(game.Clues, 0, kMostRecordedClues);
  game.Seconds = std::clamp<std::int64_t>(game.Seconds, 0, kMostRecordedSeconds);
  game.HintsUsed = std::clamp(game.HintsUsed, 0, kMostRecordedHints);
  if (!IsLevelName(game.Level)) game.Level.clear();
  games_.push_back(std::move(game));
  // Past kMostSolvedGames the oldest game, at the front, is dropped.
  if (games_.size() > kMostSolvedGames) games_.erase(games_.begin());
}

namespace {

// The games that `keyOf` gives a key, summed up per key.
template <typename Key, typename KeyOf>
std::map<Key, ClueSummary> Summarise(const std::vector<SolvedGame>& games, KeyOf keyOf) {
  // Two passes: the first gathers each key's times and sums its hints, the second sorts the times
  // for best and median.
  std::map<Key, std::vector<std::int64_t>> times;
  std::map<Key, ClueSummary> summaries;
  for (const SolvedGame& game : games) {
    const std::optional<Key> key = keyOf(game);
    if (!key) continue;
    times[*key].push_back(game.Seconds);
    ClueSummary& summary = summaries[*key];
    summary.HintsUsed += game.HintsUsed;
    if (game.HintsUsed == 0) {
      // value_or makes the first hintless game its own best; later ones only lower it.
      summary.BestWithoutHints =
          std::min(summary.BestWithoutHints.value_or(game.Seconds), game.Seconds);
    }
  }
  for (auto& [key, seconds] : times) {
    std::sort(seconds.begin(), seconds.end());
    ClueSummary& summary = summaries[key];
    summary.Solved = static_cast<int>(seconds.size());
    // Each key in times got at least one time, so front() always has a value.
    summary.BestSeconds = seconds.front();
    const std::size_t middle = seconds.size() / 2;
    // For 30, 50, 60, 90: middle is 2 and the median is (50 + 60) / 2 = 55; for 30, 50, 60 it is
    // seconds[1] = 50.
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
  // An empty level, or a name no level has, gives no key, so that game is left out.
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

namespace {

// Why the line is no solved game, or nothing with the game in `game`.
std::optional<std::string> ParseRecord(std::string_view line, SolvedGame& game) {
  const auto words = Words(line);
  if (words.size() != 5 || words[0] != "game") return "not a solved game";
  const auto clues = NumberOf(words[1], 0, kMostRecordedClues);
  const auto seconds = NumberOf(words[2], 0, kMostRecordedSeconds);
  const auto hints = NumberOf(words[3], 0, kMostRecordedHints);
  if (!clues || !seconds || !hints) return "a number out of range";
  if (words[4] != "-" && !IsLevelName(words[4])) return "no level";
  // The ranges checked above fit in int, so the casts keep each value.
  game = {static_cast<int>(*clues), *seconds, static_cast<int>(*hints),
          words[4] == "-" ? std::string() : std::string(words[4])};
  return std::nullopt;
}

}  // namespace

StatisticsRead ParseStatistics(std::string_view text) {
  StatisticsRead read;
  const std::size_t headerEnd = text.find('\n');
  const std::string_view header = text.substr(0, headerEnd);
  // The header must match exactly and end with a line end; empty text finds no line end and gets
  // that fault.
  if (header != kHeader || headerEnd == std::string_view::npos) {
    read.Newer = header.starts_with(kHeaderStem) && header != kHeader &&
                 NumberOf(header.substr(kHeaderStem.size()), 2, 1'000'000).has_value();
    if (read.Newer) {
      read.Fault = "they were kept by a newer Gridon";
    } else if (headerEnd == std::string_view::npos) {
      read.Fault = "it does not end with a line end";
    } else {
      read.Fault = "this is not a statistics file of this game";
    }
    return read;
  }
  text.remove_prefix(headerEnd + 1);
  Statistics statistics;
  for (std::size_t number = 2; !text.empty(); ++number) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    SolvedGame game;
    // A last line without a line end counts as damaged even when its words would parse.
    if (end == std::string_view::npos) {
      read.Damaged.push_back({number, std::string(line), "it is cut short"});
    } else if (auto fault = ParseRecord(line, game)) {
      read.Damaged.push_back({number, std::string(line), std::move(*fault)});
    } else {
      statistics.Add(std::move(game));
    }
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  // Read is set even when every record was damaged: empty statistics beside the damaged list.
  read.Read = std::move(statistics);
  return read;
}

}  // namespace gridon
