// Tests of the player's tools in the game window on the offscreen platform: the Edit menu and
// its keys through the hidden focus holder, marks by key, and whole games undone in the picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "core/Geometry.h"
#include "library/LibraryFixture.h"
#include "support/FixedClock.h"
#include "ui/Display.h"

namespace gridon {
namespace {

using testing::FixedClock;
using testing::TempFolder;

// One library folder is shared by every test in this program. The function-local statics create
// the temporary folder and write the scrambled fixture library into it on the first call only. The
// folder goes when the statics are destroyed at exit.
const std::filesystem::path& LibraryFolder() {
  static const TempFolder folder;
  static const bool written = [] {
    testing::WriteBytes(folder / "Puzzles.dat", testing::ScrambledText(testing::FixtureLibrary()));
    return true;
  }();
  (void)written;
  return folder.Path();
}

// Each test gets a fresh Display on the fixed clock and the shared library folder. Tests that play
// call StartUp first.
class DisplayToolsTest : public ::testing::Test {
 protected:
  // An ASSERT failure here returns only from StartUp, so the calling test goes on without a
  // running game. Clicking Continue dismisses the start-up notice, as the end-to-end test checks
  // with IsNagVisible.
  void StartUp() {
    const LoadResult result = display_.Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
    QTest::mouseClick(Find<QPushButton>("Continue"), Qt::LeftButton);
  }

  template <typename Control>
  Control* Find(const char* name) const {
    // Looks the control up by its object name and gives null when no child has that name.
    return display_.findChild<Control*>(QString::fromUtf8(name));
  }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  QLineEdit* MyFocus() const { return Find<QLineEdit>("MyFocus"); }

  // Typed where the player types: the hidden focus holder.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Every key goes to the MyFocus line edit rather than to the game. The tests can then show
    // that shortcuts and digits pass it by and reach the game.
    QTest::keyClick(MyFocus(), key, modifiers);
  }

  // Clicks the first empty cell and returns it.
  QPoint ToAnEmptyCell() {
    // Scans column by column, so the first empty cell is the lowest x, then the lowest y. The
    // click lands 20 pixels inside the cell's top-left corner. It is mapped from DrawingArea into
    // window coordinates because it goes to the window handle. With no empty cell, the test fails
    // and (0, 0) is returned.
    const GameState& state = display_.State();
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state.Entry[x][y] == 0) {
          QWidget* area = Find<QWidget>("DrawingArea");
          QTest::mouseClick(display_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                            area->mapTo(&display_, QPoint(CellEdge(x) + 20, CellEdge(y) + 20)));
          return {x, y};
        }
      }
    }
    ADD_FAILURE() << "no empty cell";
    return {};
  }

  FixedClock clock_;
  Display display_{clock_, LibraryFolder()};
};

TEST_F(DisplayToolsTest, TheEditMenuStandsBetweenFileAndHelpWithItsKeysGreyedWhenIdle) {
  const QList<QAction*> menus = display_.menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Edit");
  EXPECT_EQ(menus[2]->text(), "&Help");
  EXPECT_EQ(Action("Undo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(Action("Redo")->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                 QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  EXPECT_TRUE(Action("PencilMarks")->isCheckable());
  EXPECT_EQ(Action("PencilMarks")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  // PencilMarks exists but stays disabled until Load and Continue have run.
  EXPECT_FALSE(Action("PencilMarks")->isEnabled()) << "before start-up";

  StartUp();
  EXPECT_FALSE(Action("Undo")->isEnabled()) << "the first deal is no step";
  EXPECT_FALSE(Action("Redo")->isEnabled());
  EXPECT_TRUE(Action("PencilMarks")->isEnabled());
}

TEST_F(DisplayToolsTest, CtrlZAndCtrlYReachTheGamePastTheFocusHolder) {
  StartUp();
  GameState& state = display_.State();
  const QPoint cell = ToAnEmptyCell();
  // The text set here must survive every shortcut below. If Ctrl+Z reached the line edit, its own
  // undo would change it.
  MyFocus()->setText("Text1");
  Key(Qt::Key_6);
  ASSERT_EQ(state.Entry[cell.x()][cell.y()], 6);
  EXPECT_TRUE(Action("Undo")->isEnabled());

  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 0);
  EXPECT_FALSE(Action("Undo")->isEnabled());
  EXPECT_TRUE(Action("Redo")->isEnabled());
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 6);
  Key(Qt::Key_Z, Qt::ControlModifier);
  // Undo then redo by Ctrl+Shift+Z leaves the 6 in place, so both redo shortcuts act alike.
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 6);
  EXPECT_EQ(MyFocus()->text(), "Text1") << "the line edit's own undo never ran";
}

TEST_F(DisplayToolsTest, CtrlDigitsAndPencilModeSetMarksThatTheCellShows) {
  StartUp();
  GameState& state = display_.State();
  const QPoint cell = ToAnEmptyCell();
  // copy() keeps a picture of the cell before any marks, for comparison after later drawing.
  const QImage plain = display_.SurfaceImage().copy();
  MyFocus()->setText("Text1");
  Key(Qt::Key_2, Qt::ControlModifier);
  Key(Qt::Key_7, Qt::ControlModifier);
  // Each digit d sets bit d - 1: Ctrl+2 sets bit 1 and Ctrl+7 sets bit 6, giving 0b1000010.
  EXPECT_EQ(state.Marks[cell.x()][cell.y()], 0b1000010);
  EXPECT_NE(display_.SurfaceImage(), plain);

  Key(Qt::Key_M, Qt::ControlModifier);
  ASSERT_TRUE(Action("PencilMarks")->isChecked());
  Key(Qt::Key_3);
  Find<QPushButton>("DigitButton4")->click();
  // In pencil mode a plain 3 and the digit button 4 add bits 2 and 3, giving 0b1001110, and no
  // entry is made.
  EXPECT_EQ(state.Marks[cell.x()][cell.y()], 0b1001110);
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 0);
  // 0 clears every mark of the cell.
  Key(Qt::Key_0);
  EXPECT_EQ(state.Marks[cell.x()][cell.y()], 0);
  EXPECT_EQ(display_.SurfaceImage(), plain) << "a cell without marks looks as it did";
  EXPECT_EQ(MyFocus()->text(), "Text1");

  Action("PencilMarks")->trigger();
  Key(Qt::Key_5);
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 5);
  // Four undos take back the 5, the clearing, the button 4 and the key 3, back to the two Ctrl
  // marks. Turning pencil mode on or off is therefore no undo step.
  for (int k = 0; k < 4; ++k) Action("Undo")->trigger();
  EXPECT_EQ(state.Marks[cell.x()][cell.y()], 0b1000010);
}

TEST_F(DisplayToolsTest, UndoingNewPuzzleBringsBackTheGameAndItsPictureByteForByte) {
  StartUp();
  GameState& state = display_.State();
  ToAnEmptyCell();
  Key(Qt::Key_8);
  Key(Qt::Key_Right);
  // The snapshot holds the typed 8 and the cursor moved one cell right, so undo must bring both
  // back.
  const GameSnapshot before = display_.CurrentGame();
  const QImage picture = display_.SurfaceImage().copy();

  Key(Qt::Key_N, Qt::ControlModifier);
  ASSERT_NE(display_.CurrentGame(), before);
  const GameSnapshot dealt = display_.CurrentGame();
  const QImage dealtPicture = display_.SurfaceImage().copy();
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(display_.CurrentGame(), before);
  EXPECT_TRUE(state.Playing);
  EXPECT_EQ(display_.SurfaceImage(), picture);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(display_.CurrentGame(), dealt);
  EXPECT_EQ(display_.SurfaceImage(), dealtPicture);

  // A Difficulty item deals as one step too; its check mark stays where the player put it.
  Action("NewClues30")->trigger();
  // Undoing the Difficulty deal returns to the game dealt by Ctrl+N.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(display_.CurrentGame(), dealt);
  EXPECT_TRUE(Action("NewClues30")->isChecked());
}

}  // namespace
}  // namespace gridon
