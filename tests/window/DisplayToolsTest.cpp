// Tests of the player's tools in the game window on the offscreen platform: the Edit menu and
// its keys through the hidden focus holder, marks by key, and whole games undone in the picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "library/LibraryFixture.h"
#include "player/GameOnBoard.h"
#include "support/FixedClock.h"
#include "window/Display.h"
#include "window/FixtureProgramFolder.h"

namespace gridon {
namespace {

using testing::FixedClock;
using testing::TempFolder;

using testing::FixtureProgramFolder;

// Each test gets one Display built on a FixedClock and the fixture program folder. The helpers
// reach its controls and actions by object name, so they depend on those names staying as they
// are.
class DisplayToolsTest : public ::testing::Test {
 protected:
  // The Load result must be Running, with its message shown on failure. Continue is clicked only
  // after that; tests that check the window before start-up call StartUp later.
  void StartUp() {
    const LoadResult result = display_.Load();
    ASSERT_EQ(result.Outcome, LoadOutcome::Running) << result.Message;
    QTest::mouseClick(Find<QPushButton>("Continue"), Qt::LeftButton);
  }

  template <typename Control>
  Control* Find(const char* name) const {
    // findChild searches all descendants and returns the first of that type with the object name,
    // or nullptr when none matches.
    return display_.findChild<Control*>(QString::fromUtf8(name));
  }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  QLineEdit* MyFocus() const { return Find<QLineEdit>("MyFocus"); }

  // Typed where the player types: the hidden focus holder.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // keyClick sends press and release to the line edit itself. Menu shortcuts must therefore act
    // before the edit handles the key, which is why tests check that its text stays unchanged.
    QTest::keyClick(MyFocus(), key, modifiers);
  }

  // Clicks the first empty cell and returns it.
  QPoint ToAnEmptyCell() {
    // The scan runs column by column with x outer, so the cell chosen has the lowest x and, within
    // it, the lowest y.
    const GameState& state = display_.State();
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state.Entry[x][y] == 0) {
          QWidget* area = Find<QWidget>("DrawingArea");
          // The point 20 px inside the cell's corner is mapped from the drawing area to display
          // coordinates, because a click on the window handle takes window-relative points.
          QTest::mouseClick(display_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                            area->mapTo(&display_, QPoint(CellEdge(x) + 20, CellEdge(y) + 20)));
          return {x, y};
        }
      }
    }
    // On a full board the test is marked failed but goes on with (0, 0).
    ADD_FAILURE() << "no empty cell";
    return {};
  }

  // The puzzle on the board in the common exchange form, row by row, "." for a cell to fill.
  std::string BoardText() {
    std::string text;
    // The text is row-major with y outer, so cell (x, y) is character 9 * y + x. For example, a
    // given 5 at (2, 1) is character 11.
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x) {
        const int given = display_.State().Given[x][y];
        text += given > 0 ? static_cast<char>('0' + given) : '.';
      }
    }
    return text;
  }

  // Label2 is the panel whose text the kept-game tests compare between windows.
  QString PanelText() const { return Find<QLabel>("Label2")->text(); }

  FixedClock clock_;
  // clock_ is declared before display_, so it is already constructed when display_ receives it.
  Display display_{clock_, FixtureProgramFolder()};
};

// Reads the whole file, or "" when there is none.
std::string FileText(const std::filesystem::path& path) {
  // A file that cannot be opened gives the stream no characters, so the result is empty.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(DisplayToolsTest, TheEditMenuStandsBetweenFileAndHelpWithItsKeysGreyedWhenIdle) {
  // Only the first, second and last menus are checked, so other menus may stand between Edit and
  // Help.
  const QList<QAction*> menus = display_.menuBar()->actions();
  ASSERT_GE(menus.size(), 3);
  EXPECT_EQ(menus.front()->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Edit");
  EXPECT_EQ(menus.back()->text(), "&Help");
  EXPECT_EQ(Action("Undo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Both Redo keys are compared as an ordered list, Ctrl+Shift+Z first.
  EXPECT_EQ(Action("Redo")->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                 QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  EXPECT_TRUE(Action("PencilMarks")->isCheckable());
  EXPECT_EQ(Action("PencilMarks")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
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
  // The focus holder gets known text, so that its own Ctrl+Z undo would show as a change.
  MyFocus()->setText("Text1");
  // The digit lands in the clicked cell because the click moved the cursor there.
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
  // This undoes the entry again and then redoes it with the second Redo key, so both Redo keys are
  // exercised.
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 6);
  EXPECT_EQ(MyFocus()->text(), "Text1") << "the line edit's own undo never ran";
}

TEST_F(DisplayToolsTest, CtrlDigitsAndPencilModeSetMarksThatTheCellShows) {
  StartUp();
  GameState& state = display_.State();
  const QPoint cell = ToAnEmptyCell();
  // copy() makes a deep copy, so later drawing on the surface cannot change the reference picture.
  const QImage plain = display_.SurfaceImage().copy();
  MyFocus()->setText("Text1");
  Key(Qt::Key_2, Qt::ControlModifier);
  Key(Qt::Key_7, Qt::ControlModifier);
  // Digit d sets bit d - 1. Marks 2 and 7 give 0b10 | 0b1000000 = 0b1000010.
  EXPECT_EQ(state.Marks[cell.x()][cell.y()], 0b1000010);
  EXPECT_NE(display_.SurfaceImage(), plain);

  Key(Qt::Key_M, Qt::ControlModifier);
  ASSERT_TRUE(Action("PencilMarks")->isChecked());
  Key(Qt::Key_3);
  Find<QPushButton>("DigitButton4")->click();
  // In pencil mode both the typed 3 and the digit button 4 toggle marks instead of entering
  // digits: 0b1000010 | 0b100 | 0b1000 = 0b1001110, and the entry stays 0.
  EXPECT_EQ(state.Marks[cell.x()][cell.y()], 0b1001110);
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 0);
  Key(Qt::Key_0);
  EXPECT_EQ(state.Marks[cell.x()][cell.y()], 0);
  // The mode shows in the cursor ring, in the marks' violet.
  const int left = CellEdge(cell.x());
  const int top = CellEdge(cell.y());
  // The pixel 3 px inside the cell's left edge and 20 px down lies on the cursor ring.
  EXPECT_EQ(display_.SurfaceImage().pixelColor(left + 3, top + 20), QColor(112, 48, 176));
  EXPECT_EQ(MyFocus()->text(), "Text1");

  Action("PencilMarks")->trigger();
  // With the marks cleared and pencil mode off, the whole surface must match the picture taken
  // before any mark.
  EXPECT_EQ(display_.SurfaceImage(), plain) << "a cell without marks looks as it did";
  Key(Qt::Key_5);
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 5);
  // There are six steps: marks 2 and 7, marks 3 and 4, the clear, and the 5. Four undos take back
  // the 5, the clear, the 4 and the 3, leaving 0b1000010. The two mode switches count as no steps.
  for (int k = 0; k < 4; ++k) Action("Undo")->trigger();
  EXPECT_EQ(state.Marks[cell.x()][cell.y()], 0b1000010);
}

TEST_F(DisplayToolsTest, UndoingNewPuzzleBringsBackTheGameAndItsPictureByteForByte) {
  StartUp();
  GameState& state = display_.State();
  ToAnEmptyCell();
  Key(Qt::Key_8);
  // The cursor move is part of the snapshot and the picture compared after the undo.
  Key(Qt::Key_Right);
  const GameSnapshot before = display_.CurrentGame();
  const QImage picture = display_.SurfaceImage().copy();

  Key(Qt::Key_N, Qt::ControlModifier);
  ASSERT_NE(display_.CurrentGame(), before);
  const GameSnapshot dealt = display_.CurrentGame();
  const QImage dealtPicture = display_.SurfaceImage().copy();
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(display_.CurrentGame(), before);
  EXPECT_TRUE(state.Playing);
  // QImage equality compares every pixel, so the undone deal must redraw exactly as before.
  EXPECT_EQ(display_.SurfaceImage(), picture);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(display_.CurrentGame(), dealt);
  EXPECT_EQ(display_.SurfaceImage(), dealtPicture);

  // A Difficulty item deals as one step too; its check mark stays where the player put it.
  Action("NewClues30")->trigger();
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(display_.CurrentGame(), dealt);
  EXPECT_TRUE(Action("NewClues30")->isChecked());
}

TEST_F(DisplayToolsTest, UndoWaitsForNoDealAndADigitTypedWhileTheCursorIsDrawnComesAfterIt) {
  StartUp();
  GameState& state = display_.State();
  const GameSnapshot before = display_.CurrentGame();
  // Undo arrives while the new grid is drawn, before the new game stands: refused.
  QTimer::singleShot(0, &display_, [this] { Action("Undo")->trigger(); });
  Action("New")->trigger();
  QCoreApplication::processEvents();
  const GameSnapshot dealt = display_.CurrentGame();
  ASSERT_NE(dealt, before);
  EXPECT_TRUE(state.Playing);
  // Redo staying disabled shows that the refused undo recorded nothing to redo.
  EXPECT_FALSE(Action("Redo")->isEnabled()) << "the refused undo took nothing back";

  // A digit arrives while an undone digit's cursor is drawn: it lands after the undo.
  ToAnEmptyCell();
  Key(Qt::Key_3);
  // The queued 9 is expected to arrive while the undo of the 3 is being drawn. It must apply once
  // the undo is done, so the cell ends up with 9 rather than 3 or empty.
  QTimer::singleShot(0, &display_, [this] { Key(Qt::Key_9); });
  Action("Undo")->trigger();
  QCoreApplication::processEvents();
  // The cell is read from the cursor, since the 9 lands wherever the cursor stands after the undo.
  const QPoint cell(state.CursorX, state.CursorY);
  EXPECT_EQ(state.Entry[cell.x()][cell.y()], 9);
  // One undo takes back the 9, leaving the dealt entries. The next undo takes back the New deal
  // itself.
  Action("Undo")->trigger();
  EXPECT_EQ(display_.CurrentGame().Entry, dealt.Entry);
  Action("Undo")->trigger();
  EXPECT_EQ(display_.CurrentGame(), before);
  // The deepest nesting of handlers reached during all this must be exactly two.
  EXPECT_EQ(display_.DeepestHandlerNesting(), 2);
}

TEST_F(DisplayToolsTest, TheGameIsKeptAtCloseAndResumedAsOneStepWithItsDifficulty) {
  const TempFolder saves;
  // Saves go to a temporary folder, set before Load so that start-up already looks there.
  display_.KeepGamesIn(saves.Path());
  StartUp();
  const QString plainPanel = PanelText();
  EXPECT_FALSE(Action("Resume")->isEnabled()) << "nothing kept yet";
  Action("NewClues29")->trigger();
  const QPoint cell = ToAnEmptyCell();
  Key(Qt::Key_4);
  Key(Qt::Key_Right);
  Key(Qt::Key_3, Qt::ControlModifier);
  const GameSnapshot kept = display_.CurrentGame();
  // Closing must write the kept game. A non-empty file is the proof, read back through
  // SavedGamePath.
  display_.close();
  ASSERT_TRUE(display_.WasClosed());
  ASSERT_FALSE(FileText(display_.SavedGamePath()).empty());

  FixedClock clock;
  // A second window with its own clock starts over the same folder, as a later run of the program
  // would.
  Display next(clock, FixtureProgramFolder());
  next.KeepGamesIn(saves.Path());
  ASSERT_EQ(next.Load().Outcome, LoadOutcome::Running);
  QAction* resume = next.findChild<QAction*>(QStringLiteral("Resume"));
  ASSERT_TRUE(resume->isEnabled());
  EXPECT_EQ(resume->text(), "&Resume Last Game");
  // With a kept game waiting, the panel reads differently from the plain start.
  EXPECT_NE(next.findChild<QLabel*>(QStringLiteral("Label2"))->text(), plainPanel);
  // Until resume, the new window's Difficulty check stands on NewClues36.
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("NewClues36"))->isChecked());
  const GameSnapshot firstDeal = next.CurrentGame();

  // Resume restores the whole kept game, including the entry 4. It re-checks NewClues29 and then
  // disables itself.
  resume->trigger();
  EXPECT_EQ(next.CurrentGame(), kept);
  EXPECT_TRUE(next.State().Playing);
  EXPECT_EQ(next.State().Entry[cell.x()][cell.y()], 4);
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("NewClues29"))->isChecked());
  EXPECT_FALSE(resume->isEnabled());
  // The resume is one step, so a single undo returns to the window's first deal.
  next.findChild<QAction*>(QStringLiteral("Undo"))->trigger();
  EXPECT_EQ(next.CurrentGame(), firstDeal);
}

TEST_F(DisplayToolsTest, WithoutAKeptGameThePanelReadsAsEverAndAnUntouchedGameKeepsTheFile) {
  const TempFolder saves;
  // This second window is never loaded and never given a folder. Its panel supplies the text shown
  // when no game is kept.
  Display plain(clock_, FixtureProgramFolder());
  display_.KeepGamesIn(saves.Path());
  StartUp();
  EXPECT_EQ(PanelText(), plain.findChild<QLabel*>(QStringLiteral("Label2"))->text());
  display_.close();
  // The first deal was never touched, so closing leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(display_.SavedGamePath()))
      << "a first deal nobody touched is not worth a file";
}

TEST_F(DisplayToolsTest, AChangeIsSavedAFewSecondsLater) {
  const TempFolder saves;
  display_.KeepGamesIn(saves.Path());
  // The delay shortened from its 3 s, so that the test need not sleep through it.
  display_.SetSaveDelay(std::chrono::milliseconds(200));
  StartUp();
  ToAnEmptyCell();
  Key(Qt::Key_5);
  // Right after the digit no file exists yet. QTRY then processes events and polls for up to 3000
  // ms until the file appears.
  EXPECT_FALSE(std::filesystem::exists(display_.SavedGamePath()));
  QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(display_.SavedGamePath()), 3000);
  const std::string first = FileText(display_.SavedGamePath());
  Key(Qt::Key_Z, Qt::ControlModifier);
  // An undo right after the save leaves the file as it was until the delay passes again.
  EXPECT_EQ(FileText(display_.SavedGamePath()), first) << "not at once";
  QTRY_VERIFY_WITH_TIMEOUT(FileText(display_.SavedGamePath()) != first, 3000);
}

TEST_F(DisplayToolsTest, ADamagedKeptGameIsSetAsideWithOneLineAndTheGameStartsAsEver) {
  const TempFolder saves;
  // The header line is right but the body cannot be read as a game.
  testing::WriteBytes(saves / "saved-game.txt", "gridon saved game\nnot what it should be\n");
  display_.KeepGamesIn(saves.Path());
  ::testing::internal::CaptureStderr();
  StartUp();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_FALSE(Action("Resume")->isEnabled());
  // A copy with the .bad suffix must exist beside the kept file, and Resume stays disabled.
  EXPECT_TRUE(std::filesystem::exists(saves / "saved-game.txt.bad"));
  EXPECT_TRUE(display_.State().Playing);
}

TEST_F(DisplayToolsTest, CopyThenPasteDealsTheSamePuzzleAsItStandsAsOneStep) {
  StartUp();
  const GameState& state = display_.State();
  const GameSnapshot copied = display_.CurrentGame();
  Key(Qt::Key_C, Qt::ControlModifier);
  // Ctrl+C puts the givens on the clipboard in the same row-major dotted form as BoardText.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), BoardText());

  Key(Qt::Key_N, Qt::ControlModifier);
  const GameSnapshot dealt = display_.CurrentGame();
  ToAnEmptyCell();
  // The click moved the cursor, yet the pasted game equals the copied snapshot, so paste resets
  // the cursor and clears the entries.
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(display_.CurrentGame(), copied) << "givens, solution, cursor (4, 4), no entries";
  EXPECT_TRUE(state.Playing);
  Key(Qt::Key_Z, Qt::ControlModifier);
  // Undoing the paste returns the givens of the game that was dealt before it.
  EXPECT_EQ(display_.CurrentGame().Given, dealt.Given);
}

TEST_F(DisplayToolsTest, PasteTakesEachCommonFormAndRefusesWhatIsNoSinglePuzzle) {
  StartUp();
  const GameState& state = display_.State();
  const std::string dots = BoardText();
  const DigitGrid given = state.Given;
  const DigitGrid solution = state.Solution;
  std::string zeros = dots;
  // This form uses '0' instead of '.' for the cells to fill.
  std::replace(zeros.begin(), zeros.end(), '.', '0');
  std::string grid;
  // Each row is wrapped in a space before and a space plus CRLF after.
  for (int y = 0; y < 9; ++y) grid.append(" ").append(dots, 9 * y, 9).append(" \r\n");
  std::string libraryLine;
  // The library line is column-major with x outer. A given is a letter from 'A' for 1, so a 3 is
  // 'C'. A cell to fill holds its solution digit, for example '7'.
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      libraryLine += given[x][y] > 0 ? static_cast<char>('A' + given[x][y] - 1)
                                     : static_cast<char>('0' + solution[x][y]);
    }
  }
  // This form is the dotted line with a leading newline and tab and blank lines after it.
  const std::string spaced = std::string("\n\t").append(dots).append("\n\n");
  for (const std::string& form : {dots, zeros, grid, libraryLine, spaced}) {
    // A fresh deal comes first, and the assert shows it differs, so a paste that did nothing would
    // fail.
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_NE(state.Given, given);
    QGuiApplication::clipboard()->setText(QString::fromStdString(form));
    Action("PastePuzzle")->trigger();
    EXPECT_EQ(state.Given, given) << form;
    EXPECT_EQ(state.Solution, solution) << form;
    // An accepted form must leave no message box of any kind behind.
    EXPECT_TRUE(display_.findChildren<QMessageBox*>().isEmpty()) << form;
  }

  // Row 0 holds 1 to 8 and column 8 a 9 lower down: no clash, and no digit left for (8, 0).
  std::string noSolution = "12345678." + std::string(72, '.');
  // Index 9 + 8 is x = 8, y = 1 in the row-major layout, directly below the empty (8, 0).
  noSolution[9 + 8] = '9';
  // The first ten givens alone leave the puzzle open in many ways.
  std::string fewGivens = dots;
  // seen counts givens in reading order; every given after the tenth is cleared.
  for (std::size_t k = 0, seen = 0; k < fewGivens.size(); ++k) {
    if (fewGivens[k] != '.' && ++seen > 10) fewGivens[k] = '.';
  }
  struct Refusal {
    const char* name;
    std::string text;
    // Words the message must hold: which fault it is, and for a clash where.
    std::vector<QString> says;
  };
  // Each refusal names the case for failure messages. The wording differs between the few-givens
  // case and the empty board.
  const Refusal refusals[] = {
      {"no puzzle", "hello, world", {"not a puzzle"}},
      {"a huge text", std::string(4'000'000, '7'), {"not a puzzle"}},
      {"clashing givens",
       std::string("55").append(79, '.'),
       {"clash", "row 1, column 1", "row 1, column 2"}},
      {"no solution", noSolution, {"no solution"}},
      {"many solutions", fewGivens, {"more than one solution"}},
      {"no givens", std::string(81, '.'), {"many solutions"}},
  };
  for (const Refusal& refusal : refusals) {
    const GameSnapshot before = display_.CurrentGame();
    QGuiApplication::clipboard()->setText(QString::fromStdString(refusal.text));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(display_.CurrentGame(), before) << refusal.name;
    const auto boxes = display_.findChildren<QMessageBox*>(QStringLiteral("PasteRefused"));
    // Exactly one PasteRefused box must exist for each case.
    ASSERT_EQ(boxes.size(), 1) << refusal.name;
    for (const QString& words : refusal.says) {
      EXPECT_TRUE(boxes[0]->text().contains(words))
          << refusal.name << ": " << boxes[0]->text().toStdString();
    }
    // The box is deleted so that the count is again one for the next case.
    delete boxes[0];
  }
}

// Clipboard text served as another program's would be, on request, noting how it was asked for.
class ServedText : public QMimeData {
 public:
  // asked is the caller's vector, and every requested type is appended to it.
  explicit ServedText(QByteArray bytes, std::vector<QMetaType>* asked)
      : bytes_(std::move(bytes)), asked_(asked) {}
  QStringList formats() const override { return {QStringLiteral("text/plain")}; }
  bool hasFormat(const QString& format) const override { return format == "text/plain"; }

 protected:
  // The type is recorded before answering. A QString request gets the bytes decoded as UTF-8, any
  // other type gets the raw bytes, and other formats get an empty QVariant and are not recorded.
  QVariant retrieveData(const QString& format, QMetaType type) const override {
    if (format != "text/plain") return {};
    asked_->push_back(type);
    if (type.id() == QMetaType::QString) return QString::fromUtf8(bytes_);
    return bytes_;
  }

 private:
  QByteArray bytes_;
  std::vector<QMetaType>* asked_;
};

// The clipboard's text is judged as the bytes it holds: a huge one by its size before it is
// decoded or copied, and a byte that is no UTF-8 named as it is.
TEST_F(DisplayToolsTest, PasteJudgesTheClipboardsBytesAndAHugeTextByItsSizeAlone) {
  StartUp();
  struct Case {
    const char* Name;
    QByteArray Bytes;
    const char* Says;
  };
  const Case cases[] = {
      {"a hundred megabytes", QByteArray(100 * 1024 * 1024, '.'), "104857600"},
      {"a byte that is not UTF-8", QByteArray("\xff").append(80, '.'), "byte 0xFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<QMetaType> asked;
    // setMimeData hands the object to the clipboard, which takes ownership of it.
    QGuiApplication::clipboard()->setMimeData(new ServedText(c.Bytes, &asked));
    const GameSnapshot before = display_.CurrentGame();
    Action("PastePuzzle")->trigger();
    EXPECT_EQ(display_.CurrentGame(), before);
    const auto boxes = display_.findChildren<QMessageBox*>(QStringLiteral("PasteRefused"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->text().contains(QString::fromUtf8(c.Says)))
        << boxes[0]->text().toStdString();
    delete boxes[0];
    // Any request for a QString means the text was decoded whole, so the test fails.
    for (const QMetaType& type : asked) {
      EXPECT_NE(type.id(), QMetaType::QString) << "the text was decoded whole";
    }
  }
}

TEST_F(DisplayToolsTest, APuzzleFromTheCommandLineIsDealtOverTheFirstDealAsItStands) {
  StartUp();
  const DigitGrid given = display_.State().Given;
  const DigitGrid solution = display_.State().Solution;
  // A new deal comes first, so PlayPuzzle must replace it. The result must equal FreshGame built
  // from the same two grids.
  Key(Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(display_.PlayPuzzle(given, solution));
  EXPECT_EQ(display_.CurrentGame(), FreshGame(given, solution));
}

}  // namespace
}  // namespace gridon
