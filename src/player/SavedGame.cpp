// Writing and strictly reading the saved game's text.
#include "player/SavedGame.h"

#include <algorithm>
#include <array>

#include "player/GridCheck.h"

namespace gridon {
namespace {

constexpr std::string_view kFormatName = "gridon-saved-game";
constexpr int kCells = 81;

// Indexes both kFieldNames and seenOnLine, so its order must match kFieldNames exactly; kFields is
// the count.
enum Field {
  kDifficulty,
  kElapsed,
  kCursor,
  kVerdict,
  kGiven,
  kSolution,
  kEntry,
  kMarks,
  kHints,
  kFields
};
constexpr std::array<std::string_view, kFields> kFieldNames = {
    "difficulty", "elapsed", "cursor", "verdict", "given", "solution", "entry", "marks", "hints"};

// Format 1 has no hint count; format 2 adds it, and is written only for a game that used hints,
// so a game without them stays readable by every build.
constexpr int kFormatWithHints = 2;

// Every field but hints belongs to every format. A "hints" line in a format-1 file is refused as
// no field, and in format 2 its absence is refused as missing.
bool FieldInFormat(int field, std::int64_t format) {
  return field != kHints || format >= kFormatWithHints;
}

// Cast to and from Verdict by position, so this order must be the order of Verdict's values.
constexpr std::array<std::string_view, 3> kVerdictNames = {"open", "solved", "crossed"};

// Cell k of a row-by-row text is column k mod 9 of row k div 9.
constexpr std::size_t X(int k) { return static_cast<std::size_t>(k % 9); }
constexpr std::size_t Y(int k) { return static_cast<std::size_t>(k / 9); }

// The grid row by row, "." for an empty cell and for each given cell of `skipped`.
std::string GridText(const DigitGrid& grid, const DigitGrid* skipped = nullptr) {
  // Given cells of `skipped` are written as "." even when `grid` holds a digit there; this is how
  // entry leaves out givens.
  std::string text;
  for (int k = 0; k < kCells; ++k) {
    const int digit = grid[X(k)][Y(k)];
    const bool shown =
        digit >= 1 && digit <= 9 && (skipped == nullptr || (*skipped)[X(k)][Y(k)] == 0);
    text += shown ? static_cast<char>('0' + digit) : '.';
  }
  return text;
}

std::string MarksText(const MarkGrid& marks, const DigitGrid& given) {
  std::string text;
  for (int k = 0; k < kCells; ++k) {
    if (k > 0) text += ' ';
    // Only the low 9 bits count, and given cells are written "."; for example bits 0x51 (bits 0, 4
    // and 6) become "157".
    const unsigned bits = given[X(k)][Y(k)] == 0 ? marks[X(k)][Y(k)] & 0x1FFu : 0u;
    if (bits == 0) text += '.';
    for (int d = 1; d <= 9; ++d) {
      if ((bits >> (d - 1) & 1u) != 0) text += static_cast<char>('0' + d);
    }
  }
  return text;
}

// A whole number of at most `digits` decimal digits and nothing else, written as the game
// writes it: no sign, no leading zero.
std::optional<std::int64_t> ReadNumber(std::string_view text, std::size_t digits) {
  // Refuses "", a leading zero ("07") and anything longer than `digits`. With at most 9 digits the
  // value stays below 10^9, so it cannot overflow.
  if (text.empty() || text.size() > digits || (text.size() > 1 && text[0] == '0')) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// 81 cells row by row; "." reads as 0 where `dotAllowed`, digits 1..9 otherwise.
bool ReadGrid(std::string_view text, bool dotAllowed, DigitGrid& grid) {
  // Exactly 81 characters with no separators; a failing grid may be left partly written.
  if (text.size() != static_cast<std::size_t>(kCells)) return false;
  for (int k = 0; k < kCells; ++k) {
    const char c = text[static_cast<std::size_t>(k)];
    if (c >= '1' && c <= '9') {
      grid[X(k)][Y(k)] = c - '0';
    } else if (c == '.' && dotAllowed) {
      grid[X(k)][Y(k)] = 0;
    } else {
      return false;
    }
  }
  return true;
}

// 81 words one space apart, each "." or digits 1..9 rising.
bool ReadMarks(std::string_view text, MarkGrid& marks) {
  int k = 0;
  std::size_t at = 0;
  for (; k < kCells; ++k) {
    if (k > 0) {
      // Every word after the first must follow exactly one space, so a double space leaves an
      // empty word, which is refused below.
      if (at >= text.size() || text[at] != ' ') return false;
      ++at;
    }
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end;
    unsigned bits = 0;
    if (word != ".") {
      if (word.empty()) return false;
      int last = 0;
      for (char c : word) {
        // Digits must strictly rise, so "11" and "21" are refused and each mark grid has one
        // spelling.
        if (c < '1' || c > '9' || c - '0' <= last) return false;
        last = c - '0';
        bits |= 1u << (last - 1);
      }
    }
    marks[X(k)][Y(k)] = static_cast<std::uint16_t>(bits);
  }
  // Text after the 81st word, even a trailing space, makes the marks invalid.
  return at == text.size();
}

// Used in two passes: ReadFields fills the SavedGame and playerEntry_, then Check checks the whole
// and merges the entries into the board. Check needs ReadFields to have succeeded first.
class Reader {
 public:
  // The latest reason for a refusal. ReadFields adds the line and field to the text ReadValue left
  // here.
  std::string Fault;
  bool Newer = false;

  bool ReadFields(std::string_view text, SavedGame& saved);
  bool Check(SavedGame& saved);

 private:
  bool Refuse(std::string why) {
    Fault = std::move(why);
    return false;
  }
  bool ReadValue(Field field, std::string_view value, SavedGame& saved);

  // Entries are held apart from the game until Check has seen the givens, since Entry on given
  // cells is taken from Given.
  DigitGrid playerEntry_{};
  std::int64_t format_ = 0;
};

bool Reader::ReadFields(std::string_view text, SavedGame& saved) {
  if (text.size() > kMostSavedGameBytes) {
    return Refuse("it is " + std::to_string(text.size()) +
                  " bytes long, far more than a saved game (at most " +
                  std::to_string(kMostSavedGameBytes) + ")");
  }
  if (text.empty()) return Refuse("it is empty");
  // The line each field was read on, or 0 while unseen; this catches repeats and missing fields
  // and names the earlier line.
  std::array<int, kFields> seenOnLine{};
  int lineNumber = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string_view line = text.substr(at, end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    ++lineNumber;
    // The key runs up to the first space and the value is everything after it. A '\r' before the
    // line end stays in the value, where every value reader refuses it.
    const std::size_t space = line.find(' ');
    const std::string_view key = line.substr(0, space);
    const std::string_view value =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    const std::string where = "line " + std::to_string(lineNumber);
    if (lineNumber == 1) {
      if (key != kFormatName) return Refuse("it is not a Gridon saved game");
      const auto format = ReadNumber(value, 9);
      // Format 0 is refused as damaged, like an unreadable number.
      if (!format || *format == 0) return Refuse("its format line is damaged");
      if (*format > kSavedGameFormat) {
        Newer = true;
        return Refuse("it was saved by a newer Gridon (file format " + std::to_string(*format) +
                      "; this one reads format " + std::to_string(kSavedGameFormat) + ")");
      }
      format_ = *format;
    }
    // A line without its line end is where the text broke off.
    if (end == std::string_view::npos) return Refuse(where + " is cut short");
    if (lineNumber == 1) continue;
    const auto named = std::find(kFieldNames.begin(), kFieldNames.end(), key);
    if (named == kFieldNames.end() || space == std::string_view::npos ||
        !FieldInFormat(static_cast<int>(named - kFieldNames.begin()), format_)) {
      return Refuse(where + " is not a field of a saved game");
    }
    const auto field = static_cast<Field>(named - kFieldNames.begin());
    const std::string name(*named);
    if (seenOnLine[field] != 0) {
      return Refuse(where + " repeats the field \"" + name + "\" of line " +
                    std::to_string(seenOnLine[field]));
    }
    seenOnLine[field] = lineNumber;
    if (!ReadValue(field, value, saved)) return Refuse(where + ", \"" + name + "\": " + Fault);
  }
  for (int field = 0; field < kFields; ++field) {
    if (seenOnLine[static_cast<std::size_t>(field)] == 0 && FieldInFormat(field, format_)) {
      return Refuse("the field \"" + std::string(kFieldNames[static_cast<std::size_t>(field)]) +
                    "\" is missing");
    }
  }
  return true;
}

bool Reader::ReadValue(Field field, std::string_view value, SavedGame& saved) {
  GameSnapshot& game = saved.Game;
  switch (field) {
    case kDifficulty: {
      // At most 2 digits, then held to 25..36.
      const auto number = ReadNumber(value, 2);
      if (!number || *number < 25 || *number > 36)
        return Refuse("it must be a number of givens from 25 to 36");
      saved.Difficulty = static_cast<int>(*number);
      return true;
    }
    case kElapsed: {
      const auto number = ReadNumber(value, 9);
      if (!number) return Refuse("it must be a whole number of seconds from 0 to 999999999");
      game.ElapsedSeconds = *number;
      return true;
    }
    case kCursor: {
      // Exactly "c r", one digit 0..8 each side of a single space, such as "4 4".
      const bool shaped = value.size() == 3 && value[1] == ' ' && value[0] >= '0' &&
                          value[0] <= '8' && value[2] >= '0' && value[2] <= '8';
      if (!shaped) return Refuse("it must be a column and a row, each 0 to 8");
      game.CursorX = value[0] - '0';
      game.CursorY = value[2] - '0';
      return true;
    }
    case kVerdict: {
      const auto named = std::find(kVerdictNames.begin(), kVerdictNames.end(), value);
      if (named == kVerdictNames.end()) return Refuse("it must be open, solved or crossed");
      game.Outcome = static_cast<Verdict>(named - kVerdictNames.begin());
      return true;
    }
    case kGiven:
      if (!ReadGrid(value, true, game.Given))
        return Refuse("it must be 81 cells, each 1 to 9 or \".\"");
      return true;
    case kSolution:
      if (!ReadGrid(value, false, game.Solution))
        return Refuse("it must be 81 digits, each 1 to 9");
      return true;
    case kEntry:
      // Dots are allowed here as in given; the entries wait in playerEntry_ until Check.
      if (!ReadGrid(value, true, playerEntry_))
        return Refuse("it must be 81 cells, each 1 to 9 or \".\"");
      return true;
    case kMarks:
      if (!ReadMarks(value, game.Marks)) {
        return Refuse("it must be 81 cells one space apart, each \".\" or digits 1 to 9 rising");
      }
      return true;
    case kHints: {
      // 0 is accepted here, though FormatSavedGame writes this line only for a positive count.
      const auto number = ReadNumber(value, 9);
      if (!number) return Refuse("it must be a whole number of hints from 0 to 999999999");
      game.HintsUsed = static_cast<std::int32_t>(*number);
      return true;
    }
    case kFields:
      break;
  }
  return false;
}

bool Reader::Check(SavedGame& saved) {
  GameSnapshot& game = saved.Game;
  // ReadGrid already refused dots in the solution, so a grid with no clash is a full valid grid.
  if (const auto clash = FindFirstClash(game.Solution)) {
    return Refuse("its solution is not a valid grid: " + DescribeClash(*clash));
  }
  int givens = 0;
  bool full = true;
  bool right = true;
  for (int k = 0; k < kCells; ++k) {
    const std::int32_t given = game.Given[X(k)][Y(k)];
    const std::int32_t solution = game.Solution[X(k)][Y(k)];
    const std::int32_t entry = playerEntry_[X(k)][Y(k)];
    const std::string cell = NameCell(static_cast<int>(X(k)), static_cast<int>(Y(k)));
    if (given != 0) {
      ++givens;
      // A given that differs from the solution makes the puzzle and its solution disagree,
      // whatever the entries hold.
      if (given != solution) {
        return Refuse("the given " + std::to_string(given) + " at " + cell +
                      " is not the solution's " + std::to_string(solution));
      }
      if (entry != 0) return Refuse("it has an entry on the given at " + cell);
      if (game.Marks[X(k)][Y(k)] != 0) return Refuse("it has pencil marks on the given at " + cell);
    }
    // Given cells take the given as their entry, as on the board, while other cells keep the
    // player's entry or 0.
    game.Entry[X(k)][Y(k)] = given != 0 ? given : entry;
    full = full && game.Entry[X(k)][Y(k)] != 0;
    right = right && game.Entry[X(k)][Y(k)] == solution;
  }
  if (givens == 0) return Refuse("it has no givens");
  if (givens == kCells) return Refuse("every cell is given, so there is nothing to play");
  // For example, a full board with one cell unlike the solution is Crossed, and the stored verdict
  // must then be "crossed".
  const Verdict board = !full ? Verdict::Open : right ? Verdict::Solved : Verdict::Crossed;
  if (game.Outcome != board) {
    return Refuse("its verdict is " +
                  std::string(kVerdictNames[static_cast<std::size_t>(game.Outcome)]) +
                  " but the board is " +
                  (!full   ? "not full"
                   : right ? "full and right"
                           : "full with a wrong cell"));
  }
  // Last, as the dearest check: a puzzle the game could judge unfairly is not taken.
  DigitGrid solution{};
  // Only a count of exactly 1 is accepted; 0 cannot occur here, since the givens match a valid
  // solution.
  if (CountGridSolutions(game.Given, solution) != 1) {
    return Refuse("its givens allow more than one solution");
  }
  return true;
}

}  // namespace

std::string FormatSavedGame(const SavedGame& saved) {
  const GameSnapshot& game = saved.Game;
  const auto verdict = static_cast<std::size_t>(game.Outcome);
  std::string text;
  // Only a game that used hints gets format 2 and a hints line, so every other game stays format
  // 1.
  const bool hints = game.HintsUsed > 0;
  text += std::string(kFormatName) + " " + std::to_string(hints ? kFormatWithHints : 1) + "\n";
  text += "difficulty " + std::to_string(saved.Difficulty) + "\n";
  text += "elapsed " +
          std::to_string(std::clamp<std::int64_t>(game.ElapsedSeconds, 0, kMostElapsedSeconds)) +
          "\n";
  if (hints) {
    // Held to the same 9-digit bound as the clock, the most ReadNumber reads back.
    text += "hints " + std::to_string(std::min<std::int64_t>(game.HintsUsed, kMostElapsedSeconds)) +
            "\n";
  }
  text += "cursor " + std::to_string(game.CursorX) + " " + std::to_string(game.CursorY) + "\n";
  // A verdict outside the names is written as "?", which the reader refuses.
  text += "verdict " + std::string(verdict < kVerdictNames.size() ? kVerdictNames[verdict] : "?") +
          "\n";
  text += "given " + GridText(game.Given) + "\n";
  text += "solution " + GridText(game.Solution) + "\n";
  // Given cells are written "." in the entry line, matching the reader's rule that no entry lies
  // on a given.
  text += "entry " + GridText(game.Entry, &game.Given) + "\n";
  text += "marks " + MarksText(game.Marks, game.Given) + "\n";
  return text;
}

SavedGameRead ParseSavedGame(std::string_view text) {
  Reader reader;
  SavedGame saved;
  // Check runs only when ReadFields succeeds. Newer can be set only by ReadFields, so it is true
  // only for a format this build does not know.
  if (!reader.ReadFields(text, saved) || !reader.Check(saved)) {
    return SavedGameRead{std::nullopt, reader.Fault, reader.Newer};
  }
  return SavedGameRead{saved, {}, false};
}

}  // namespace gridon
