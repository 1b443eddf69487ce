// Parsing the batch generator's command line: every value checked, nothing guessed.
#include "generator/GenerateOptions.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>

namespace gridon {
namespace {

// Far more threads than any machine needs, low enough that a typo cannot exhaust the system.
constexpr int kMaxJobs = 1024;
// Made puzzles: no fewer givens leave one solution, no more leave anything to play.
constexpr int kFewestMadeGivens = 17;
constexpr int kMostMadeGivens = 80;

// Accepts only text that is wholly a base-10 integer within int64: "12x", " 12", "+12" and empty
// text all give none, as does a value too large for from_chars to hold.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || last != end) return std::nullopt;
  return value;
}

}  // namespace

// Walks the arguments once, records each option name in a set, stores its value and returns the
// message of the first fault; only after the loop does it check that at most one task is chosen,
// that every option given suits that task, and that the range runs forwards.
std::variant<GenerateOptions, std::string> ParseGenerateOptions(
    const std::vector<std::string>& arguments) {
  GenerateOptions options;
  constexpr std::int64_t kMaxNumber = std::numeric_limits<std::int32_t>::max();
  std::set<std::string_view> given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view name = arguments[i];
    std::optional<std::string_view> inlineValue;
    // Only a "--" name splits, at its first '=': "--output=a=b" names the file "a=b", while "-h=x"
    // stays whole and is unknown.
    if (const auto equals = name.find('='); name.starts_with("--") && equals != name.npos) {
      inlineValue = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    // Mapped before the duplicate check, so "-h --help" is reported as given twice.
    if (name == "-h") name = "--help";
    const bool takesValue = name == "--from" || name == "--to" || name == "--jobs" ||
                            name == "--output" || name == "--check" || name == "--grade" ||
                            name == "--explain" || name == "--level" || name == "--givens" ||
                            name == "--technique" || name == "--count" || name == "--seed" ||
                            name == "--date";
    const bool isFlag =
        name == "--quiet" || name == "--help" || name == "--version" || name == "--today";
    if (!takesValue && !isFlag) return "unknown argument \"" + arguments[i] + "\"";
    // Duplicates are judged by name alone, so "--from 1 --from=2" is refused whatever the values.
    if (!given.insert(name).second) return "option " + std::string(name) + " is given twice";
    if (isFlag) {
      // Even an empty inline value, as in "--quiet=", is refused.
      if (inlineValue) return "option " + std::string(name) + " takes no value";
      if (name == "--quiet") {
        options.Quiet = true;
      } else if (name == "--today") {
        options.Today = true;
      } else if (name == "--help") {
        options.Help = true;
      } else {
        options.Version = true;
      }
      continue;
    }
    std::string_view value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      return "option " + std::string(name) + " needs a value";
    }
    // Any text is kept as it stands, even empty.
    if (name == "--explain") {
      options.Explain = std::string(value);
      continue;
    }
    // Options that take free text: only emptiness is refused, and the conditional below picks the
    // member that receives it.
    if (name == "--level" || name == "--technique" || name == "--date") {
      if (value.empty()) return "option " + std::string(name) + " needs a value";
      (name == "--level"       ? options.Level
       : name == "--technique" ? options.Technique
                               : options.Date) = std::string(value);
      continue;
    }
    if (name == "--seed") {
      // Parsed unsigned and full width, so every value up to 2^64 - 1 is accepted while "-1" or a
      // value past the top is refused.
      std::uint64_t seed = 0;
      const char* end = value.data() + value.size();
      const auto [last, error] = std::from_chars(value.data(), end, seed);
      if (value.empty() || error != std::errc() || last != end) {
        return "--seed takes a whole number from 0 to 18446744073709551615, not \"" +
               std::string(value) + "\"";
      }
      options.Seed = seed;
      continue;
    }
    if (name == "--output" || name == "--check" || name == "--grade") {
      if (value.empty()) return "option " + std::string(name) + " needs a file name";
      // emplace engages Check or Grade before the path is assigned; Output is a plain path that is
      // overwritten.
      std::filesystem::path& path = name == "--output"  ? options.Output
                                    : name == "--check" ? options.Check.emplace()
                                                        : options.Grade.emplace();
      path = std::filesystem::path(std::string(value));
      continue;
    }
    // Parsed once here for --jobs, --givens, --count, --from and --to; a value beyond int64 gives
    // none and falls into that option's error.
    const std::optional<std::int64_t> number = WholeNumber(value);
    if (name == "--jobs") {
      if (!number || *number < 1 || *number > kMaxJobs) {
        return "--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs) + ", not \"" +
               std::string(value) + "\"";
      }
      options.Jobs = static_cast<int>(*number);
      continue;
    }
    if (name == "--givens") {
      // Inclusive bounds: 17 and 80 pass, 16 and 81 are refused.
      if (!number || *number < kFewestMadeGivens || *number > kMostMadeGivens) {
        return "--givens takes a number of givens from " + std::to_string(kFewestMadeGivens) +
               " to " + std::to_string(kMostMadeGivens) + ", not \"" + std::string(value) + "\"";
      }
      options.Givens = static_cast<int>(*number);
      continue;
    }
    if (name == "--count") {
      // The int32 ceiling keeps the cast to int below exact.
      if (!number || *number < 1 || *number > kMaxNumber) {
        return "--count takes a whole number from 1 to " + std::to_string(kMaxNumber) + ", not \"" +
               std::string(value) + "\"";
      }
      options.Count = static_cast<int>(*number);
      continue;
    }
    // Only --from and --to reach here, both with the same bounds; the conditional below chooses
    // which end to set.
    if (!number || *number < 1 || *number > kMaxNumber) {
      return std::string(name) + " takes a puzzle number from 1 to " + std::to_string(kMaxNumber) +
             ", not \"" + std::string(value) + "\"";
    }
    (name == "--from" ? options.Range.From : options.Range.To) = static_cast<std::int32_t>(*number);
  }
  // --check, --grade, --explain, --level, --technique and --today each do one thing instead of
  // writing library lines.
  const char* task = nullptr;
  // Tasks are scanned in this order, so a clash names the earlier one first: "--today --check f"
  // gives "options --check and --today do not go together".
  for (const char* other :
       {"--check", "--grade", "--explain", "--level", "--technique", "--today"}) {
    if (!given.contains(other)) continue;
    if (task != nullptr)
      return std::string("options ") + task + " and " + other + " do not go together";
    task = other;
  }
  // An empty name stands for the default task of writing library lines.
  const std::string_view taskName = task == nullptr ? "" : task;
  // The options each task takes besides --quiet; library lines take the first four.
  const auto takes = [&](std::string_view option) -> bool {
    // With no task only the range, jobs and output options are allowed; --check, --grade and
    // --explain fall through and take none of the listed options.
    if (taskName.empty())
      return option == "--from" || option == "--to" || option == "--jobs" || option == "--output";
    if (taskName == "--level")
      return option == "--givens" || option == "--count" || option == "--seed" ||
             option == "--jobs";
    if (taskName == "--technique")
      return option == "--count" || option == "--seed" || option == "--jobs";
    if (taskName == "--today") return option == "--date";
    return false;
  };
  // The first option given that the task does not take is reported, in this list's order: "--count
  // 3" alone asks for a task, and "--check f --jobs 4" says --jobs does not go with --check.
  // --quiet, --help and --version are not in the list, so they pass with any task.
  for (const char* option :
       {"--from", "--to", "--jobs", "--output", "--givens", "--count", "--seed", "--date"}) {
    if (!given.contains(option) || takes(option)) continue;
    if (task == nullptr)
      return std::string("option ") + option + " needs --level, --technique or --today";
    return std::string("option ") + option + " does not go with " + task;
  }
  // --givens is required, not just allowed, with --level; --count and --seed may keep their
  // defaults.
  if (taskName == "--level" && !given.contains("--givens")) {
    return "option --level needs --givens N, the number of givens of each puzzle";
  }
  // Checked whatever the task, with an end not given keeping its default from GenerateOptions:
  // "--from 5 --to 3" gives "--from 5 lies after --to 3".
  if (options.Range.From > options.Range.To) {
    return "--from " + std::to_string(options.Range.From) + " lies after --to " +
           std::to_string(options.Range.To);
  }
  return options;
}

// The program name heads each of the eight forms, every form after the first following "   or: "
// on a line of its own.
std::string GenerateUsage(std::string_view program) {
  std::string usage = "Usage: ";
  usage += program;
  usage +=
      " [--from A] [--to B] [--jobs J] [--output FILE] [--quiet]\n"
      "   or: ";
  usage += program;
  usage += " --check FILE\n   or: ";
  usage += program;
  usage += " --grade FILE\n   or: ";
  usage += program;
  usage += " --explain TEXT\n   or: ";
  usage += program;
  usage += " --level NAME|N --givens N [--count K] [--seed S] [--jobs J] [--quiet]\n   or: ";
  usage += program;
  usage += " --technique NAME [--count K] [--seed S] [--jobs J] [--quiet]\n   or: ";
  usage += program;
  usage += " --today [--date YYYY-MM-DD]\n   or: ";
  usage += program;
  usage +=
      " -h | --help | --version\n"
      "Generates puzzles A to B (default 1 to 10000) and writes them as puzzle lines, one per\n"
      "line in the order of their numbers, in the format of the library file \"Puzzles.all\".\n"
      "  --from A       first puzzle number (1 or more)\n"
      "  --to B         last puzzle number (A or more)\n"
      "  --jobs J       worker threads (default: one per processor core)\n"
      "  --output FILE  the file to write (default: Puzzles.txt in the current folder)\n"
      "  --quiet        no progress bar and no summary\n"
      "  -h, --help     print this text and exit\n"
      "  --version      print the version and exit\n"
      "  --check FILE   check FILE as the library \"Puzzles.all\": report every fault with its\n"
      "                 line number and the number of puzzles for each number of givens; exit\n"
      "                 status 0 only when the game would accept the file\n"
      "  --grade FILE   grade every puzzle line of FILE: its line number, level, score and\n"
      "                 hardest technique, tab-separated, a line each; then, on standard\n"
      "                 error, the puzzles per level and number of givens\n"
      "  --explain TEXT print the solving path of the puzzle TEXT (81 cells row by row with\n"
      "                 \".\" or \"0\" for an empty cell, a 9-line grid or a puzzle line), a\n"
      "                 sentence a step\n"
      "  --level NAME|N make puzzles of that level (Easy, Moderate, Hard, Fiendish, Trial, in\n"
      "                 any case, or 1 to 5) with --givens N givens (17 to 80)\n"
      "  --technique NAME  make practice puzzles whose hardest step is that technique\n"
      "                 (\"hidden single\", \"pointing\", \"X-Wing\", \"XY-chain\", ...)\n"
      "  --count K      how many puzzles to make (default 1)\n"
      "  --seed S       the same seed makes the same puzzles, whatever --jobs (default: from\n"
      "                 the clock, and told on standard error)\n"
      "  --today        today's puzzle, the same for everyone: Monday Easy, Tuesday Moderate,\n"
      "                 Wednesday and Thursday Hard, Friday to Sunday Fiendish\n"
      "  --date DATE    with --today: the puzzle of that day, as YYYY-MM-DD\n"
      "Made puzzles are written one a line: 81 cells row by row (\".\" for an empty cell), a\n"
      "tab, the level, a tab, the score.\n"
      "An interrupt (Ctrl+C) stops the run and leaves the complete lines written so far.\n";
  return usage;
}

}  // namespace gridon
