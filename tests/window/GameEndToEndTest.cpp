// Whole games on the real window, offscreen: dealt from the shipped library, typed to the end.
#include <QDialog>
#include <QKeySequence>

#include "GameFixture.h"

namespace gridon {
namespace {

using testing::CountColour;
using testing::HasColour;
using testing::kBanner;
using testing::kCross;
using testing::kCursorRing;
using testing::kSuccessText;

class GameEndToEndTest : public testing::GameFixture {};

TEST_F(GameEndToEndTest, TheRightSolutionTypedInShowsTheBanner) {
  ASSERT_TRUE(display_->IsNagVisible());
  ExpectAFreshDealOf(36);  // the first deal stands under the notice panel

  Find<QPushButton>("Continue")->click();
  ASSERT_FALSE(display_->IsNagVisible());
  Find<QAction>("NewClues30")->trigger();
  for (int clues = 25; clues <= 36; ++clues) {
    EXPECT_EQ(display_->IsNewCluesChecked(clues), clues == 30) << clues;
  }
  ExpectAFreshDealOf(30);
  const DigitGrid solution = State().Solution;

  const auto cells = EmptyCells();
  ASSERT_EQ(cells.size(), 51u);
  for (const auto& [x, y] : cells) {
    ASSERT_TRUE(State().Playing);
    MoveTo(x, y);
    Digit(solution[x][y]);
    ASSERT_EQ(State().Entry[x][y], solution[x][y]);
  }

  EXPECT_FALSE(State().Playing);
  EXPECT_EQ(State().Entry, solution);
  const QImage& image = Image();
  // The grey band over rows 3 to 5, the green text on it, the rows above and below untouched.
  EXPECT_TRUE(HasColour(image, 21, 142, kBanner));
  EXPECT_TRUE(HasColour(image, 381, 260, kBanner));
  EXPECT_GT(CountColour(image, 80, 179, 381, 260, kSuccessText), 100);
  EXPECT_EQ(CountColour(image, 20, 20, 382, 140, kSuccessText), 0);
  EXPECT_EQ(CountColour(image, 0, 0, 449, 399, kCross), 0);
  // Every digit went to the game, none on to the hidden focus holder.
  EXPECT_EQ(Find<QLineEdit>("MyFocus")->text(), QStringLiteral("Text1"));

  // Keys after the end change nothing.
  const DigitGrid finished = State().Entry;
  Digit(solution[0][0] % 9 + 1);
  EXPECT_EQ(State().Entry, finished);
}

TEST_F(GameEndToEndTest, OneWrongDigitIsCrossedOutAloneWithNoCursorLeft) {
  Find<QPushButton>("Continue")->click();
  Find<QAction>("NewClues25")->trigger();
  Find<QAction>("New")->trigger();  // File > New Puzzle deals again with the same difficulty
  ExpectAFreshDealOf(25);
  const DigitGrid solution = State().Solution;

  const auto cells = EmptyCells();
  ASSERT_EQ(cells.size(), 56u);
  const auto wrong = cells[cells.size() / 2];
  for (const auto& [x, y] : cells) {
    MoveTo(x, y);
    const bool isWrong = std::pair(x, y) == wrong;
    Digit(isWrong ? solution[x][y] % 9 + 1 : solution[x][y]);
  }

  EXPECT_FALSE(State().Playing);
  const QImage& image = Image();
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const int l = CellEdge(x);
      const int t = CellEdge(y);
      const bool crossed = HasColour(image, l + 4, t + 4, kCross) &&
                           HasColour(image, l + 36, t + 4, kCross) &&
                           HasColour(image, l + 4, t + 36, kCross);
      EXPECT_EQ(crossed, std::pair(x, y) == wrong) << x << ", " << y;
      if (std::pair(x, y) != wrong) {
        EXPECT_EQ(CountColour(image, l + 2, t + 2, l + 38, t + 38, kCross), 0) << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(CountColour(image, 0, 0, 449, 399, kCursorRing), 0);
  EXPECT_EQ(CountColour(image, 0, 0, 449, 399, kBanner), 0);

  // The cursor stands on a board cell: a click draws it plainly and rings the clicked cell.
  EXPECT_GE(State().CursorX, 0);
  EXPECT_LE(State().CursorX, 8);
  EXPECT_GE(State().CursorY, 0);
  EXPECT_LE(State().CursorY, 8);
  Click(7, 1);
  EXPECT_EQ(State().CursorX, 7);
  EXPECT_EQ(State().CursorY, 1);
  EXPECT_TRUE(HasColour(Image(), CellEdge(7) + 3, CellEdge(1) + 20, kCursorRing));
}

TEST_F(GameEndToEndTest, AKeyboardAloneDismissesTheNoticeAndPlaysToTheBanner) {
  ASSERT_TRUE(display_->IsNagVisible());
  // Arrows and digits act under the panel, as ever, and leave it where it is.
  Key(Qt::Key_Right);
  EXPECT_EQ(State().CursorX, 5);
  EXPECT_TRUE(display_->IsNagVisible());
  Key(Qt::Key_Left);

  Key(Qt::Key_Return);
  EXPECT_FALSE(display_->IsNagVisible());
  EXPECT_FALSE(Find<QWidget>("Nag")->isEnabled());
  EXPECT_EQ(display_->focusWidget(), Find<QLineEdit>("MyFocus"));
  ExpectAFreshDealOf(36);  // the key went no further

  const DigitGrid solution = State().Solution;
  for (const auto& [x, y] : EmptyCells()) {
    MoveTo(x, y);
    Digit(solution[x][y]);
  }
  EXPECT_FALSE(State().Playing);
  EXPECT_GT(CountColour(Image(), 80, 179, 381, 260, kSuccessText), 100);
}

TEST_F(GameEndToEndTest, ReturnEnterEscapeAndSpaceDismissTheNoticeOnlyWhileItShows) {
  struct Case {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
  };
  const Case dismissing[] = {{Qt::Key_Return, Qt::NoModifier, "\r"},
                             {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
                             {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
                             {Qt::Key_Space, Qt::NoModifier, " "}};
  for (const Case& c : dismissing) {
    StartGame();
    ASSERT_TRUE(display_->IsNagVisible());
    // With Shift held the key is not a dismissal.
    Key(c.Key, QString::fromLatin1(c.Text), c.Modifiers | Qt::ShiftModifier);
    EXPECT_TRUE(display_->IsNagVisible()) << c.Key;
    Key(c.Key, QString::fromLatin1(c.Text), c.Modifiers);
    EXPECT_FALSE(display_->IsNagVisible()) << c.Key;
  }
  // Once the panel has gone, a space is an ordinary character again: it is not the game's, so it
  // goes on to the hidden focus holder, as every such character does.
  Key(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(Find<QLineEdit>("MyFocus")->text().trimmed(), QStringLiteral("Text1"));
  EXPECT_NE(Find<QLineEdit>("MyFocus")->text(), QStringLiteral("Text1"));
  EXPECT_TRUE(State().Playing);
}

TEST_F(GameEndToEndTest, HelpKeysOnF1OpensTheKeyListBesideTheGame) {
  QAction* keys = Find<QAction>("Keys");
  EXPECT_EQ(keys->shortcut(), QKeySequence(Qt::Key_F1));
  keys->trigger();
  auto* dialog = display_->findChild<QDialog*>(QStringLiteral("KeysDialog"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  // It waits for no answer: the game goes on behind it.
  EXPECT_TRUE(State().Playing);
  dialog->close();
}

}  // namespace
}  // namespace gridon
