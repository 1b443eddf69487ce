// The game's command line.
#include "window/startup/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameConstants.h"
#include "core/ProgramInfo.h"
#include "print/PrintLayout.h"
#include "print/PuzzleSheet.h"

namespace gridon {
namespace {

// The option names without dashes, shared by AddOptions and the readers so both use the same
// spelling.
const QString kWritePuzzleSet = QStringLiteral("write-puzzle-set");
const QString kPrintSheet = QStringLiteral("print-sheet");
const QString kGivens = QStringLiteral("givens");
const QString kCount = QStringLiteral("count");
const QString kPerPage = QStringLiteral("per-page");
const QString kLevel = QStringLiteral("level");
const QString kHelp = QStringLiteral("help");
const QString kHelpAll = QStringLiteral("help-all");
const QString kVersionOption = QStringLiteral("version");
const QString kPuzzle = QStringLiteral("puzzle");

// The options QApplication and its platform plugins take out of the command line, each with or
// without a value; written with one dash or two, and -style and -stylesheet also as -style=NAME.
struct ToolkitOption {
  const char* Name;
  const char* Value;  // nullptr for an option without a value
  const char* Help;
};
// A Value that starts with "=" belongs to an option whose value only comes attached after "=";
// WithoutToolkitOptions then never takes the next argument for it, and FullUsageText prints the
// value right after the name.
constexpr std::array kToolkitOptions = {
    ToolkitOption{"platform", "name", "the platform plugin: xcb, wayland, offscreen and so on"},
    ToolkitOption{"platformpluginpath", "path", "a folder to look for platform plugins in"},
    ToolkitOption{"platformtheme", "name", "the platform theme"},
    ToolkitOption{"plugin", "name", "an additional plugin to load"},
    ToolkitOption{"qwindowgeometry", "geometry", "the window's place and size"},
    ToolkitOption{"qwindowicon", "file", "the window's icon"},
    ToolkitOption{"qwindowtitle", "title", "the window's first title"},
    ToolkitOption{"session", "id", "the session to restore"},
    ToolkitOption{"style", "name", "the widget style"},
    ToolkitOption{"stylesheet", "file", "a style sheet"},
    ToolkitOption{"display", "name", "the X display (X11 only)"},
    ToolkitOption{"geometry", "geometry", "as -qwindowgeometry (X11 only)"},
    ToolkitOption{"title", "title", "as -qwindowtitle (X11 only)"},
    ToolkitOption{"icon", "file", "as -qwindowicon (X11 only)"},
    ToolkitOption{"name", "name", "the application's resource name (X11 only)"},
    ToolkitOption{"visual", "visual", "the X visual (X11 only)"},
    ToolkitOption{"ncols", "count", "colours to allocate (X11 only)"},
    ToolkitOption{"cmap", nullptr, "a private colour map (X11 only)"},
    ToolkitOption{"sync", nullptr, "synchronous X calls, for debugging (X11 only)"},
    ToolkitOption{"nograb", nullptr, "never grab the mouse or the keyboard"},
    ToolkitOption{"dograb", nullptr, "grab the mouse and the keyboard even under a debugger"},
    ToolkitOption{"reverse", nullptr, "lay the window out right to left"},
    ToolkitOption{"widgetcount", nullptr, "print the number of widgets at the end"},
    ToolkitOption{"testability", nullptr, "load the testability plugin"},
    ToolkitOption{"qmljsdebugger", "=options", "the QML debugger's options"},
};

// The toolkit option `argument` names, or nullptr; `inlineValue` tells whether it carries its
// value after "=".
const ToolkitOption* ToolkitOptionOf(const QString& argument, bool& inlineValue) {
  if (!argument.startsWith(QLatin1Char('-'))) return nullptr;
  // Both "-style" and "--style" come down to "style"; a bare "-" comes down to the empty name,
  // which matches no option.
  QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
  // For "-style=fusion" the name is cut to "style" and inlineValue is set; the comparison below is
  // exact and case-sensitive.
  const qsizetype equals = name.indexOf(QLatin1Char('='));
  inlineValue = equals >= 0;
  if (inlineValue) name.truncate(equals);
  for (const ToolkitOption& option : kToolkitOptions) {
    if (name == QLatin1String(option.Name)) return &option;
  }
  return nullptr;
}

// The game's options. Qt's own help and version options would, from process(), end the program
// by themselves, and --help-all would need the toolkit started; these only answer.
// "Level of each sheet puzzle: 1 Easy, 2 Moderate, ... (default any)."
QString LevelOptionHelp() {
  QString text = QStringLiteral("Level of each sheet puzzle:");
  // Levels are taken to run from 1 to kLevelCount as Level values; the last one ends with "
  // (default any)." instead of a comma.
  for (int n = 1; n <= kLevelCount; ++n) {
    const std::string_view name = LevelName(static_cast<Level>(n));
    text += QStringLiteral(" %1 %2%3")
                .arg(n)
                .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
                .arg(n < kLevelCount ? QStringLiteral(",") : QStringLiteral(" (default any)."));
  }
  return text;
}

// ParseCommandLine and UsageText both build their parsers here, so the help always lists exactly
// the options that parsing accepts.
void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QString::fromUtf8(kDescription) +
                                   QStringLiteral(".\nWithout options it opens the game window."));
  parser.addOption(QCommandLineOption(
      kPuzzle,
      QStringLiteral("Play this puzzle: 81 cells row by row, digits for givens and . or 0 for "
                     "the others (a 9-line grid or a library line will do too)."),
      QStringLiteral("TEXT")));
  parser.addOption(QCommandLineOption(
      kWritePuzzleSet, QStringLiteral("Generate puzzles 1 to 10000 into Puzzles.txt beside the "
                                      "program, showing the work in the window, then end.")));
  parser.addOption(QCommandLineOption(
      kPrintSheet,
      QStringLiteral("Write a sheet of puzzles, then their solutions, as a PDF file, then end. "
                     "Needs no display."),
      QStringLiteral("file.pdf")));
  parser.addOption(
      QCommandLineOption(kGivens,
                         QStringLiteral("Givens of each sheet puzzle, %1 to %2 (default %2).")
                             .arg(kFewestDifficultyGivens)
                             .arg(kMostDifficultyGivens),
                         QStringLiteral("D")));
  parser.addOption(QCommandLineOption(kCount,
                                      QStringLiteral("Puzzles on the sheet, %1 to %2 (default %3).")
                                          .arg(kFewestSheetPuzzles)
                                          .arg(kMostSheetPuzzles)
                                          .arg(kDefaultSheetPuzzles),
                                      QStringLiteral("N")));
  parser.addOption(
      QCommandLineOption(kPerPage,
                         QStringLiteral("Sheet puzzles to a page, %1 or %2 (default %2).")
                             .arg(kSmallSheetPage)
                             .arg(kLargeSheetPage),
                         QStringLiteral("4|6")));
  parser.addOption(QCommandLineOption(kLevel, LevelOptionHelp(), QStringLiteral("N")));
  // "-h" and "--help" are names of one option, so isSet(kHelp) is true for either.
  parser.addOption(
      QCommandLineOption({QStringLiteral("h"), kHelp}, QStringLiteral("Show this text and end.")));
  parser.addOption(QCommandLineOption(
      kHelpAll, QStringLiteral("Show this text and the toolkit's own options, and end.")));
  parser.addOption(QCommandLineOption({QStringLiteral("v"), kVersionOption},
                                      QStringLiteral("Show the version and end.")));
}

// The length of the well-formed UTF-8 sequence at the start of `bytes`, or 0.
std::size_t Utf8SequenceLength(std::string_view bytes) {
  // Reads without bounds checks: byte(0) is only read for a non-empty view, which ArgumentText
  // ensures, and byte(1) is only read after the size test at 367.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF begin no well-formed sequence and fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  // The second byte's range narrows by lead byte. For example, E0 A0 80 is accepted, while E0 80
  // 80 is rejected because 0x80 is below 0xA0.
  if (bytes.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
  }
  return length;
}

// Lone surrogates U+DC80 to U+DCFF stand for the bytes 0x80 to 0xFF that are not UTF-8.
constexpr char16_t kByteSurrogate = 0xDC00;

// Bytes below 0x80 always decode as one-byte sequences, so only bytes 0x80 to 0xFF can land in the
// other branch, giving U+DC80 to U+DCFF. Well-formed UTF-8 never yields these, since ED A0 to ED
// BF are rejected above. For example, "a\xFFb" becomes 'a', U+DCFF, 'b'.
QString ArgumentText(std::string_view bytes) {
  QString text;
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceLength(bytes);
    if (length == 0) {
      text += QChar(static_cast<char16_t>(kByteSurrogate + static_cast<unsigned char>(bytes[0])));
      bytes.remove_prefix(1);
    } else {
      text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
      bytes.remove_prefix(length);
    }
  }
  return text;
}

// The bytes ArgumentText read.
std::string ArgumentBytes(const QString& text) {
  std::string bytes;
  qsizetype plainFrom = 0;
  const auto flushPlain = [&](qsizetype to) {
    bytes += text.mid(plainFrom, to - plainFrom).toStdString();
  };
  for (qsizetype k = 0; k < text.size(); ++k) {
    const char16_t unit = text[k].unicode();
    // A unit right after a high surrogate is the low half of a real character, so it stays in the
    // plain run and is not read as a byte.
    const bool paired = k > 0 && text[k - 1].isHighSurrogate();
    if (unit >= kByteSurrogate + 0x80 && unit <= kByteSurrogate + 0xFF && !paired) {
      flushPlain(k);
      bytes += static_cast<char>(unit - kByteSurrogate);
      // Skips the marker itself, so the next plain run starts after it.
      plainFrom = k + 1;
    }
  }
  flushPlain(text.size());
  return bytes;
}

// A number written in the digits 0 to 9 alone, nothing around them, of at most nine digits;
// nothing for any other text.
std::optional<int> DigitsOnly(const QString& text) {
  // Nine digits keep the value at most 999999999, which fits a 32-bit int. Signs, spaces and
  // non-ASCII digits are refused, while leading zeros are taken: "007" gives 7.
  constexpr qsizetype kMostDigits = 9;
  if (text.isEmpty() || text.size() > kMostDigits) return std::nullopt;
  int value = 0;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    value = value * 10 + (c.unicode() - '0');
  }
  return value;
}

// The value of `option` when it is one that `allowed` takes, else `wording` goes into an error
// for `parsed`: "--option takes <wording>, not '<text>'".
int NumberOption(const QCommandLineParser& parser, const QString& option, int fallback,
                 const std::function<bool(int)>& allowed, const std::string& wording,
                 CommandLine& parsed) {
  // An option left out is no error and gives the fallback.
  if (!parser.isSet(option)) return fallback;
  const QString text = parser.value(option);
  const std::optional<int> value = DigitsOnly(text);
  if (value && allowed(*value)) return *value;
  // The text is shown as the bytes given, and the message replaces any earlier Error; callers
  // check Error after each call, so the first bad option is the one reported.
  parsed.Error =
      "--" + option.toStdString() + " takes " + wording + ", not '" + ArgumentBytes(text) + "'";
  return fallback;
}

// The value of `option` when it lies from `lowest` to `highest`, else an error for `parsed`.
int WholeNumberOption(const QCommandLineParser& parser, const QString& option, int lowest,
                      int highest, int fallback, CommandLine& parsed) {
  // For example, "--count 0" with a lowest value above 0 gives "--count takes a whole number from
  // <lowest> to <highest>, not '0'" and the fallback.
  return NumberOption(
      parser, option, fallback, [&](int value) { return value >= lowest && value <= highest; },
      "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest), parsed);
}

// The sheet's options, checked; they mean nothing without --print-sheet.
void ReadSheetOptions(const QCommandLineParser& parser, CommandLine& parsed) {
  if (!parser.isSet(kPrintSheet)) {
    // Without --print-sheet, the first of --givens, --count, --per-page and --level that is set
    // becomes the error.
    for (const QString& option : {kGivens, kCount, kPerPage, kLevel}) {
      if (parser.isSet(option)) {
        parsed.Error = "--" + option.toStdString() + " belongs with --print-sheet";
        return;
      }
    }
    return;
  }
  // ParseCommandLine may already have set Mode to WritePuzzleSet; this error stops before Mode is
  // changed.
  if (parser.isSet(kWritePuzzleSet)) {
    parsed.Error = "--print-sheet and --write-puzzle-set cannot be asked for together";
    return;
  }
  parsed.Mode = StartupMode::PrintSheet;
  // The name goes back to its original bytes, so a name that is not UTF-8 still opens the same
  // file; "--print-sheet=" gives an empty name and the error below.
  parsed.SheetFile = ArgumentBytes(parser.value(kPrintSheet));
  if (parsed.SheetFile.empty()) {
    parsed.Error = "--print-sheet needs the name of the PDF file to write";
    return;
  }
  parsed.SheetClues = WholeNumberOption(parser, kGivens, kFewestDifficultyGivens,
                                        kMostDifficultyGivens, kMostDifficultyGivens, parsed);
  if (!parsed.Error.empty()) return;
  parsed.SheetCount = WholeNumberOption(parser, kCount, kFewestSheetPuzzles, kMostSheetPuzzles,
                                        kDefaultSheetPuzzles, parsed);
  if (!parsed.Error.empty()) return;
  parsed.SheetPerPage = NumberOption(
      parser, kPerPage, kLargeSheetPage,
      [](int value) { return value == kSmallSheetPage || value == kLargeSheetPage; },
      std::to_string(kSmallSheetPage) + " or " + std::to_string(kLargeSheetPage), parsed);
  if (!parsed.Error.empty()) return;
  // The fallback goes through int and back to Level; an accepted 1 to kLevelCount becomes the
  // Level of that number, as LevelOptionHelp lists them.
  parsed.SheetLevel = static_cast<Level>(
      WholeNumberOption(parser, kLevel, 1, kLevelCount, static_cast<int>(Level::Ungraded), parsed));
}

}  // namespace

QStringList ArgumentsFromBytes(int argc, const char* const argv[]) {
  QStringList arguments;
  // Each argument is read up to its terminating NUL, in order, with the program's path kept first.
  for (int i = 0; i < argc; ++i) arguments.push_back(ArgumentText(argv[i]));
  return arguments;
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  AddOptions(parser);
  CommandLine parsed;
  // parse() fails on an unknown option or an option that lacks its value, and errorText says
  // which.
  if (!parser.parse(arguments)) {
    parsed.Error = parser.errorText().toStdString();
    return parsed;
  }
  // Only the first stray argument is named.
  if (!parser.positionalArguments().isEmpty()) {
    parsed.Error =
        "unexpected argument: " + parser.positionalArguments().constFirst().toStdString();
    return parsed;
  }
  if (parser.isSet(kWritePuzzleSet)) parsed.Mode = StartupMode::WritePuzzleSet;
  ReadSheetOptions(parser, parsed);
  if (!parsed.Error.empty()) return parsed;
  // The help and version flags are only read when nothing before has failed, so "--help" with a
  // bad option still yields the error.
  parsed.ShowHelp = parser.isSet(kHelp);
  parsed.ShowHelpAll = parser.isSet(kHelpAll);
  parsed.ShowVersion = parser.isSet(kVersionOption);
  if (parser.isSet(kPuzzle)) {
    // --puzzle is refused with --write-puzzle-set, but not with --print-sheet.
    if (parsed.Mode == StartupMode::WritePuzzleSet) {
      parsed.Error = "--puzzle and --write-puzzle-set cannot go together";
      return parsed;
    }
    parsed.Puzzle = ArgumentBytes(parser.value(kPuzzle));
  }
  return parsed;
}

std::string UsageText() {
  QCommandLineParser parser;
  AddOptions(parser);
  // The parser names the program by the path that started it, or by a placeholder before the
  // application object exists; the usage line names it as the player types it.
  const QString help = parser.helpText();
  // Everything from the first newline on is kept, that newline included. Without a newline, mid
  // gives nothing and only the new usage line remains.
  const qsizetype lineEnd = help.indexOf(QLatin1Char('\n'));
  return "Usage: " + std::string(kProgramName) + " [options]" +
         help.mid(lineEnd < 0 ? help.size() : lineEnd).toStdString();
}

QStringList WithoutToolkitOptions(const QStringList& arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    bool inlineValue = false;
    // The program's path at index 0 is always kept, even if it starts with a dash.
    const ToolkitOption* option = i > 0 ? ToolkitOptionOf(arguments[i], inlineValue) : nullptr;
    if (option == nullptr) {
      kept.push_back(arguments[i]);
      continue;
    }
    // A value of its own follows, unless it came after "=" or the option takes none.
    if (option->Value != nullptr && option->Value[0] != '=' && !inlineValue) ++i;
  }
  return kept;
}

std::string FullUsageText() {
  std::string text = UsageText() + "\nThe toolkit's own options (Qt), with one dash or two:\n";
  for (const ToolkitOption& option : kToolkitOptions) {
    std::string synopsis = std::string("  -") + option.Name;
    if (option.Value != nullptr) {
      synopsis += option.Value[0] == '=' ? option.Value : std::string(" ") + option.Value;
    }
    // Pads each synopsis to 34 columns so the help texts line up. A synopsis of 33 characters or
    // more gets a single space: "  -platform name" is 16 characters and gets 18 spaces.
    synopsis.resize(std::max<std::size_t>(synopsis.size() + 1, 34), ' ');
    text += synopsis + option.Help + "\n";
  }
  return text;
}

// The program's name, a space, the version and a newline.
std::string VersionText() { return std::string(kProgramName) + " " + kVersion + "\n"; }

}  // namespace gridon
