// Tests of what the window hands the play rules for a Qt key, and of the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/CommandLine.h"
#include "ui/KeyInput.h"

namespace gridon {
namespace {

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
    EXPECT_EQ(got.KeyCode, c.expected.KeyCode) << c.text.toStdString() << " key " << c.key;
    EXPECT_EQ(got.ShiftMask, c.expected.ShiftMask) << c.text.toStdString() << " key " << c.key;
    EXPECT_EQ(got.CharCode, c.expected.CharCode) << c.text.toStdString() << " key " << c.key;
  }
}

TEST(CommandLineTest, AcceptsOnlyItsOwnOptions) {
  using Args = std::vector<std::string>;
  EXPECT_EQ(ParseCommandLine(Args{}).Mode, StartupMode::Play);
  EXPECT_TRUE(ParseCommandLine(Args{}).Error.empty());
  const CommandLine writer = ParseCommandLine(Args{"--write-puzzle-set"});
  EXPECT_EQ(writer.Mode, StartupMode::WritePuzzleSet);
  EXPECT_TRUE(writer.Error.empty());
  EXPECT_TRUE(ParseCommandLine(Args{"--help"}).ShowHelp);
  for (const Args& bad :
       {Args{"--bogus"}, Args{"--write-puzzle-set", "extra"}, Args{"write-puzzle-set"}, Args{""}}) {
    EXPECT_FALSE(ParseCommandLine(bad).Error.empty()) << bad.back();
  }
  EXPECT_NE(UsageText("gridon").find("--write-puzzle-set"), std::string::npos);
}

}  // namespace
}  // namespace gridon
