// Tests of what the window hands the play rules for a Qt key, and of the command line.
#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>
#include <string>

#include "core/ProgramInfo.h"
#include "player/PuzzleText.h"
#include "window/input/KeyInput.h"
#include "window/startup/CommandLine.h"
#include "window/startup/UserDataFolder.h"

namespace gridon {
namespace {

// ShiftMask adds 1 for Shift, 2 for Ctrl and 4 for Alt, so Ctrl+Alt gives 6. KeyCode names the key
// and CharCode the character typed, so 'a' gives 65 and 97. A key with no code of its own gives 0
// but keeps its character. The keypad's 0 gets its own key code, 96, while its character stays
// '0', 48.
TEST(KeyInputTest, TurnsQtKeysIntoKeyCodesShiftMasksAndCharacters) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    KeyInput expected;
  };
  const Case cases[] = {
      {Qt::Key_Left, Qt::NoModifier, "", {37, 0, 0}},
      {Qt::Key_Up, Qt::NoModifier, "", {38, 0, 0}},
      {Qt::Key_Right, Qt::ShiftModifier, "", {39, 1, 0}},
      {Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier, "", {40, 6, 0}},
      // Arrows of the keypad are arrows too, and the keypad flag is no shift.
      {Qt::Key_Left, Qt::KeypadModifier, "", {37, 0, 0}},
      {Qt::Key_7, Qt::NoModifier, "7", {55, 0, 55}},
      {Qt::Key_0, Qt::KeypadModifier, "0", {96, 0, 48}},
      // Qt's own codes for these are 37..40: they must not move the cursor.
      {Qt::Key_Percent, Qt::ShiftModifier, "%", {0, 1, 37}},
      {Qt::Key_Ampersand, Qt::ShiftModifier, "&", {0, 1, 38}},
      {Qt::Key_Apostrophe, Qt::NoModifier, "'", {0, 0, 39}},
      {Qt::Key_ParenLeft, Qt::ShiftModifier, "(", {0, 1, 40}},
      {Qt::Key_A, Qt::NoModifier, "a", {65, 0, 97}},
      {Qt::Key_A, Qt::ShiftModifier, "A", {65, 1, 65}},
      // With Ctrl or Alt a key is a command and types nothing.
      {Qt::Key_5, Qt::ControlModifier, "5", {53, 2, 0}},
      {Qt::Key_5, Qt::AltModifier, "5", {53, 4, 0}},
      {Qt::Key_Return, Qt::NoModifier, "\r", {13, 0, 0}},
      {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)), {27, 0, 0}},
      {Qt::Key_Space, Qt::NoModifier, " ", {32, 0, 32}},
      {Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\u00e9"), {0, 0, 0}},
      {Qt::Key_F1, Qt::NoModifier, "", {112, 0, 0}},
  };
  for (const Case& c : cases) {
    const KeyInput got = TranslateKey(c.key, c.modifiers, c.text);
    // Each field is checked on its own, so a failure names the field along with the text and key.
    EXPECT_EQ(got.KeyCode, c.expected.KeyCode) << c.text.toStdString() << " key " << c.key;
    EXPECT_EQ(got.ShiftMask, c.expected.ShiftMask) << c.text.toStdString() << " key " << c.key;
    EXPECT_EQ(got.CharCode, c.expected.CharCode) << c.text.toStdString() << " key " << c.key;
  }
}

// Only Ctrl with a digit from 1 to 9 gives a mark, with or without the keypad flag; 0, a letter,
// no Ctrl, or Shift or Alt added all give 0.
TEST(KeyInputTest, CtrlWithADigitAloneIsAPencilMark) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int mark;
  };
  const Case cases[] = {
      {Qt::Key_1, Qt::ControlModifier, 1},
      {Qt::Key_9, Qt::ControlModifier, 9},
      {Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier, 5},
      {Qt::Key_0, Qt::ControlModifier, 0},
      {Qt::Key_5, Qt::NoModifier, 0},
      {Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier, 0},
      {Qt::Key_5, Qt::ControlModifier | Qt::AltModifier, 0},
      {Qt::Key_A, Qt::ControlModifier, 0},
  };
  for (const Case& c : cases) {
    // The text is empty, so the mark must come from the key and modifiers alone.
    EXPECT_EQ(TranslateKey(c.key, c.modifiers, {}).MarkDigit, c.mark)
        << c.key << " with " << c.modifiers.toInt();
  }
}

TEST(KeyInputTest, ReturnEnterEscapeAndSpaceAloneDismissTheNotice) {
  for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
    EXPECT_TRUE(DismissesNotice(key, Qt::NoModifier)) << key;
    EXPECT_FALSE(DismissesNotice(key, Qt::ShiftModifier)) << key;
    EXPECT_FALSE(DismissesNotice(key, Qt::ControlModifier)) << key;
  }
  // On Enter the keypad flag alone does not count as a modifier.
  EXPECT_TRUE(DismissesNotice(Qt::Key_Enter, Qt::KeypadModifier));
  for (const int key : {Qt::Key_5, Qt::Key_Left, Qt::Key_Tab, Qt::Key_A}) {
    EXPECT_FALSE(DismissesNotice(key, Qt::NoModifier)) << key;
  }
}

// Bad here means an extra word, an option without dashes, an empty argument, an unknown short
// option or a value tacked onto --version. The short options can be joined, as in -hv. --help-all
// is accepted yet sets neither flag.
TEST(CommandLineTest, AcceptsOnlyItsOwnOptions) {
  struct Case {
    QStringList arguments;  // after the program's name
    StartupMode mode;
    bool help;
    bool version;
  };
  const Case good[] = {
      {{}, StartupMode::Play, false, false},
      {{"--write-puzzle-set"}, StartupMode::WritePuzzleSet, false, false},
      {{"--help"}, StartupMode::Play, true, false},
      {{"-h"}, StartupMode::Play, true, false},
      {{"--version"}, StartupMode::Play, false, true},
      {{"-v"}, StartupMode::Play, false, true},
      {{"-hv"}, StartupMode::Play, true, true},
      {{"--help-all"}, StartupMode::Play, false, false},
  };
  for (const Case& c : good) {
    // The program's name goes first, as it does in the arguments a program is started with.
    const CommandLine parsed = ParseCommandLine(QStringList{"gridon"} + c.arguments);
    const std::string name = c.arguments.join(' ').toStdString();
    EXPECT_TRUE(parsed.Error.empty()) << name << ": " << parsed.Error;
    EXPECT_EQ(parsed.Mode, c.mode) << name;
    EXPECT_EQ(parsed.ShowHelp, c.help) << name;
    EXPECT_EQ(parsed.ShowVersion, c.version) << name;
  }
  const QStringList bad[] = {
      {"--bogus"},    {"--write-puzzle-set", "extra"}, {"write-puzzle-set"}, {""}, {"-x"},
      {"--version=2"}};
  for (const QStringList& arguments : bad) {
    EXPECT_FALSE(ParseCommandLine(QStringList{"gridon"} + arguments).Error.empty())
        << arguments.join(' ').toStdString();
  }
}

// A file name or a puzzle that is not valid UTF-8 reaches the game as the bytes given.
TEST(CommandLineTest, FileNamesAndPuzzlesKeepTheirBytes) {
  // Invalid byte sequences stand beside a valid one, and the whole name must reach SheetFile
  // unchanged.
  const std::string file = "sheet-\xff\xe9-\xc3\xa9-\xed\xa0\x80.pdf";
  const char* sheet[] = {"gridon", "--print-sheet", file.c_str()};
  const CommandLine parsedSheet = ParseCommandLine(ArgumentsFromBytes(3, sheet));
  EXPECT_TRUE(parsedSheet.Error.empty()) << parsedSheet.Error;
  EXPECT_EQ(parsedSheet.SheetFile, file);

  // 81 characters, one bad byte then 80 dots: the parser keeps them as they are, and it is
  // ReadPuzzleText that names the bad byte.
  const std::string puzzle = "\xff" + std::string(80, '.');
  const char* play[] = {"gridon", "--puzzle", puzzle.c_str()};
  const CommandLine parsedPuzzle = ParseCommandLine(ArgumentsFromBytes(3, play));
  ASSERT_TRUE(parsedPuzzle.Puzzle.has_value());
  EXPECT_EQ(*parsedPuzzle.Puzzle, puzzle);
  const std::string message = ReadPuzzleText(*parsedPuzzle.Puzzle).Message;
  EXPECT_NE(message.find("byte 0xFF"), std::string::npos) << message;
}

// The sheet's numbers are digits alone, and every refusal says what the option takes.
TEST(CommandLineTest, SheetNumbersAreDigitsOnlyAndEachRefusalSaysWhatTheOptionTakes) {
  // An empty Error means the value is taken. A leading zero, as in "07", passes. Spaces, a sign, a
  // newline, a number too long to fit, or any character outside 0 to 9 are refused, each with the
  // option's range in the message.
  const struct {
    QStringList Arguments;
    std::string Error;
  } cases[] = {
      {{"--givens", "30"}, ""},
      {{"--count", "07"}, ""},
      {{"--per-page", "4"}, ""},
      {{"--givens", " 30 "}, "--givens takes a whole number from 25 to 36, not ' 30 '"},
      {{"--givens", "+30"}, "--givens takes a whole number from 25 to 36, not '+30'"},
      {{"--givens", "30\n"}, "--givens takes a whole number from 25 to 36, not '30\n'"},
      {{"--count", "-0"}, "--count takes a whole number from 1 to 60, not '-0'"},
      {{"--count", "99999999999"}, "--count takes a whole number from 1 to 60, not '99999999999'"},
      {{"--count", "\u0665"}, "--count takes a whole number from 1 to 60, not '\u0665'"},
      {{"--per-page", "0"}, "--per-page takes 4 or 6, not '0'"},
      {{"--per-page", "5"}, "--per-page takes 4 or 6, not '5'"},
      {{"--per-page", "+6"}, "--per-page takes 4 or 6, not '+6'"},
  };
  for (const auto& c : cases) {
    const CommandLine parsed =
        ParseCommandLine(QStringList{"gridon", "--print-sheet", "sheet.pdf"} + c.Arguments);
    EXPECT_EQ(parsed.Error, c.Error) << c.Arguments.join(' ').toStdString();
  }
}

// The kept games' and the options' folders follow XDG_DATA_HOME and XDG_CONFIG_HOME only when
// they hold an absolute path.
TEST(UserDataFolderTest, ARelativeXdgDataOrConfigHomeIsIgnored) {
  // HOME is pinned so that every expected folder is known, and it is put back after the loop.
  const QByteArray oldHome = qgetenv("HOME");
  qputenv("HOME", "/home/player");
  const struct {
    const char* Variable;
    const char* Value;  // nullptr: unset
    // Cases pass the function to test; "" is treated like an unset variable, and a relative value
    // falls back to the HOME default.
    std::filesystem::path (*Folder)(const std::string&);
    std::filesystem::path Expected;
  } cases[] = {
      {"XDG_DATA_HOME", nullptr, UserDataFolder, "/home/player/.local/share/gridon"},
      {"XDG_DATA_HOME", "", UserDataFolder, "/home/player/.local/share/gridon"},
      {"XDG_DATA_HOME", "/data/player", UserDataFolder, "/data/player/gridon"},
      {"XDG_DATA_HOME", "relative/share", UserDataFolder, "/home/player/.local/share/gridon"},
      {"XDG_DATA_HOME", "./share", UserDataFolder, "/home/player/.local/share/gridon"},
      {"XDG_CONFIG_HOME", nullptr, UserConfigFolder, "/home/player/.config/gridon"},
      {"XDG_CONFIG_HOME", "/etc/player", UserConfigFolder, "/etc/player/gridon"},
      {"XDG_CONFIG_HOME", "config", UserConfigFolder, "/home/player/.config/gridon"},
  };
  for (const auto& c : cases) {
    const QByteArray old = qgetenv(c.Variable);
    // qgetenv gives an empty value both when the variable is unset and when it is set to nothing,
    // so this flag is what restores the right one of the two.
    const bool wasSet = qEnvironmentVariableIsSet(c.Variable);
    if (c.Value == nullptr) {
      qunsetenv(c.Variable);
    } else {
      qputenv(c.Variable, c.Value);
    }
    EXPECT_EQ(c.Folder("gridon"), c.Expected) << c.Variable << "=" << (c.Value ? c.Value : "unset");
    if (wasSet) {
      qputenv(c.Variable, old);
    } else {
      qunsetenv(c.Variable);
    }
  }
  qputenv("HOME", oldHome);
}

TEST(CommandLineTest, HelpAllAsksForTheToolkitsOptionsToo) {
  // Only --help-all sets ShowHelpAll; the -h check below shows plain help does not.
  const CommandLine parsed = ParseCommandLine({"gridon", "--help-all"});
  EXPECT_TRUE(parsed.Error.empty());
  EXPECT_TRUE(parsed.ShowHelpAll);
  EXPECT_FALSE(ParseCommandLine({"gridon", "-h"}).ShowHelpAll);
}

TEST(CommandLineTest, TheToolkitsOptionsAreTakenOutWithTheirValuesBeforeTheGameReadsItsOwn) {
  struct Case {
    QStringList Arguments;
    QStringList Kept;
  };
  // An option's value goes with it, both as the next word ("-platform offscreen") and after "="
  // ("-style=fusion"). Flags such as -reverse take none. A name that merely starts like one
  // ("-platformx") stays. The first argument is kept even when it looks like an option.
  const Case cases[] = {
      {{"gridon", "-platform", "offscreen", "--version"}, {"gridon", "--version"}},
      {{"gridon", "--platform", "xcb"}, {"gridon"}},
      {{"gridon", "-style=fusion", "-reverse", "--write-puzzle-set"},
       {"gridon", "--write-puzzle-set"}},
      {{"gridon", "-qmljsdebugger=port:1", "-h"}, {"gridon", "-h"}},
      // The game's own options and anything unknown stay, to be judged.
      {{"gridon", "--bogus", "-platformx", "-v"}, {"gridon", "--bogus", "-platformx", "-v"}},
      // A value that is missing at the end takes nothing with it.
      {{"gridon", "--help", "-display"}, {"gridon", "--help"}},
      // The program's own name is never an option.
      {{"-reverse", "-reverse"}, {"-reverse"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithoutToolkitOptions(c.Arguments), c.Kept) << c.Arguments.join(' ').toStdString();
  }
}

TEST(CommandLineTest, UsageNamesTheProgramAndEveryOptionAndTheVersionComesFromTheProject) {
  const std::string usage = UsageText();
  // `rfind(x, 0) == 0` is a starts-with test: the usage must open with this exact line.
  EXPECT_EQ(usage.rfind("Usage: gridon [options]\n", 0), 0u) << usage;
  for (const char* option : {"--write-puzzle-set", "-h, --help", "-v, --version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  // The toolkit's options only in the full text, which begins with the usage.
  EXPECT_EQ(usage.find("-platform"), std::string::npos);
  const std::string full = FullUsageText();
  // The full text must begin with the short usage and add the toolkit's options after it, one of
  // them on a line indented by two spaces.
  EXPECT_EQ(full.rfind(usage, 0), 0u);
  EXPECT_NE(full.find("\n  -platform name "), std::string::npos) << full;
  EXPECT_EQ(VersionText(), std::string("gridon ") + kVersion + "\n");
}

}  // namespace
}  // namespace gridon
