// The board as assistive technology reads it, through Qt's accessibility interfaces offscreen.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "GameFixture.h"
#include "board/CellDescription.h"

namespace gridon {
namespace {

// An accessibility event as a screen reader would have taken it in, when it came.
struct Heard {
  QAccessible::Event Type;
  QAccessible::Role Role;
  QString Name;
};

std::vector<Heard>& HeardEvents() {
  static std::vector<Heard> heard;
  return heard;
}

void Listen(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  HeardEvents().push_back({event->type(), iface != nullptr ? iface->role() : QAccessible::NoRole,
                           iface != nullptr ? iface->text(QAccessible::Name) : QString()});
}

// The game with a screen reader listening from before the window was made.
class AccessibilityTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    QAccessible::installUpdateHandler(Listen);
    // What a screen reader's arrival does on the desktop; Qt offers it to tests only through
    // the platform's accessibility object.
    SetAccessibilityActive(true);
    GameFixture::SetUp();
  }
  void TearDown() override {
    GameFixture::TearDown();
    SetAccessibilityActive(false);
    QAccessible::installUpdateHandler(nullptr);
    HeardEvents().clear();
  }

  static void SetAccessibilityActive(bool active) {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(active);
  }

  QAccessibleInterface* Board() {
    return QAccessible::queryAccessibleInterface(Find<QWidget>("BoardTable"));
  }
  QAccessibleInterface* Cell(int x, int y) { return Board()->tableInterface()->cellAt(y, x); }

  // The name the board's fields give the cell, with no cross on it.
  std::string NameFromState(int x, int y) {
    return DescribeCell(LookOf(State(), x, y, false), x, y);
  }

  // What a screen reader was made to say: each showing of a notification, with its text.
  static std::vector<QString> Said() {
    std::vector<QString> said;
    for (const Heard& heard : HeardEvents()) {
      if (heard.Type == QAccessible::ObjectShow && heard.Role == QAccessible::Notification &&
          heard.Name != QString()) {
        said.push_back(heard.Name);
      }
    }
    return said;
  }
  static std::vector<QString> TakeSaid() {
    auto said = Said();
    HeardEvents().clear();
    return said;
  }

  std::vector<Heard> Take(QAccessible::Event type) {
    std::vector<Heard> taken;
    for (const Heard& heard : HeardEvents()) {
      if (heard.Type == type) taken.push_back(heard);
    }
    HeardEvents().clear();
    return taken;
  }

  // Lets posted events run, as the event loop would between two keys.
  static void Settle() { QCoreApplication::processEvents(); }
};

TEST_F(AccessibilityTest, TheBoardIsATableOf81CellsNamedFromTheBoard) {
  ASSERT_TRUE(QAccessible::isActive());
  QAccessibleInterface* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table);
  ASSERT_NE(board->tableInterface(), nullptr);
  EXPECT_EQ(board->tableInterface()->rowCount(), 9);
  EXPECT_EQ(board->tableInterface()->columnCount(), 9);
  ASSERT_EQ(board->childCount(), 81);
  // The window's tree reaches it.
  QAccessibleInterface* area = QAccessible::queryAccessibleInterface(Find<QWidget>("DrawingArea"));
  EXPECT_GE(area->indexOfChild(board), 0);

  const QRegularExpression form(
      QStringLiteral("^row [1-9], column [1-9]: (empty|[1-9](, given)?)$"));
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      QAccessibleInterface* cell = Cell(x, y);
      ASSERT_NE(cell, nullptr);
      // Not Cell: Orca reads a whole row of table cells at each move up or down.
      EXPECT_EQ(cell->role(), QAccessible::ListItem);
      EXPECT_EQ(board->child(y * 9 + x), cell);
      EXPECT_EQ(board->indexOfChild(cell), y * 9 + x);
      EXPECT_EQ(cell->parent(), board);
      const QString name = cell->text(QAccessible::Name);
      EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
      EXPECT_EQ(name.toStdString(), NameFromState(x, y));
      EXPECT_EQ(cell->tableCellInterface()->rowIndex(), y);
      EXPECT_EQ(cell->tableCellInterface()->columnIndex(), x);
      // The cursor's cell, and it alone, is focused and selected.
      const bool cursor = x == 4 && y == 4;
      EXPECT_EQ(cell->state().focused, cursor) << x << ", " << y;
      EXPECT_EQ(cell->tableCellInterface()->isSelected(), cursor) << x << ", " << y;
      // It lies where the cell is drawn.
      const QWidget* drawingArea = Find<QWidget>("DrawingArea");
      EXPECT_EQ(cell->rect().center(),
                drawingArea->mapToGlobal(QPoint(CellEdge(x) + 20, CellEdge(y) + 20)));
    }
  }
  EXPECT_EQ(board->focusChild(), Cell(4, 4));
  EXPECT_EQ(board->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{Cell(4, 4)});
}

// Zoomed, each cell still lies where it is drawn, and a point on it finds it.
TEST_F(AccessibilityTest, AtEveryZoomTheCellsLieWhereTheyAreDrawn) {
  const QWidget* drawingArea = Find<QWidget>("DrawingArea");
  for (const int percent : {150, 200, 100}) {
    Find<QAction>(QStringLiteral("Zoom%1").arg(percent).toUtf8().constData())->trigger();
    Settle();
    const double zoom = percent / 100.0;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{4, 4}, std::pair{8, 2}}) {
      const QPoint centre =
          drawingArea->mapToGlobal(QPoint(static_cast<int>((CellEdge(x) + 20) * zoom),
                                          static_cast<int>((CellEdge(y) + 20) * zoom)));
      const QRect rect = Cell(x, y)->rect();
      EXPECT_LE((rect.center() - centre).manhattanLength(), 2)
          << percent << "%: " << x << ", " << y;
      EXPECT_NEAR(rect.width(), 41 * zoom, 2.0) << percent << "%";
      EXPECT_EQ(Board()->childAt(centre.x(), centre.y()), Cell(x, y)) << percent << "%";
    }
  }
}

TEST_F(AccessibilityTest, FocusFollowsTheCursorAndAnEntryRenamesItsCell) {
  Key(Qt::Key_Return);
  Settle();
  HeardEvents().clear();
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  auto focus = Take(QAccessible::Focus);
  ASSERT_EQ(focus.size(), 2u);
  EXPECT_EQ(focus[0].Name.toStdString(), NameFromState(5, 4));
  EXPECT_EQ(focus[1].Name.toStdString(), NameFromState(5, 5));
  EXPECT_EQ(Board()->focusChild(), Cell(5, 5));
  EXPECT_FALSE(Cell(4, 4)->state().focused);

  const auto [x, y] = EmptyCells().front();
  MoveTo(x, y);
  HeardEvents().clear();
  const int digit = State().Solution[x][y] % 9 + 1;
  Digit(digit);
  auto renamed = Take(QAccessible::NameChanged);
  // The announcer is renamed with each thing it says.
  std::erase_if(renamed, [](const Heard& heard) { return heard.Role != QAccessible::ListItem; });
  ASSERT_EQ(renamed.size(), 1u);
  EXPECT_EQ(renamed[0].Role, QAccessible::ListItem);
  EXPECT_EQ(renamed[0].Name,
            QStringLiteral("row %1, column %2: %3").arg(y + 1).arg(x + 1).arg(digit));
  // A move that draws the same cells again says nothing new about them.
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Take(QAccessible::NameChanged).empty());
  EXPECT_TRUE(Take(QAccessible::ObjectShow).empty());
}

TEST_F(AccessibilityTest, TheFocusHolderIsTheBoardAndHandsTheFocusToTheCursorCell) {
  QLineEdit* myFocus = Find<QLineEdit>("MyFocus");
  QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(myFocus);
  EXPECT_EQ(holder->text(QAccessible::Name), QStringLiteral("board"));

  Find<QPushButton>("Continue")->setFocus();
  Settle();
  HeardEvents().clear();
  myFocus->setFocus();
  Settle();
  const auto focus = Take(QAccessible::Focus);
  ASSERT_FALSE(focus.empty());
  EXPECT_EQ(focus.back().Role, QAccessible::ListItem);
  EXPECT_EQ(focus.back().Name.toStdString(), NameFromState(4, 4));
}

TEST_F(AccessibilityTest, EveryChangeToTheCursorCellIsSaidShortThroughAStatusBarNotification) {
  // A notification in a status bar: read as its plain text.
  QAccessibleInterface* announcer =
      QAccessible::queryAccessibleInterface(Find<QWidget>("Announcer"));
  EXPECT_EQ(announcer->role(), QAccessible::StatusBar);
  ASSERT_GE(announcer->childCount(), 1);
  for (int i = 0; i < announcer->childCount(); ++i) {
    EXPECT_EQ(announcer->child(i)->role(), QAccessible::Notification);
  }

  Key(Qt::Key_Return);
  Settle();
  const auto [x, y] = EmptyCells().front();
  MoveTo(x, y);
  TakeSaid();
  const int wrong = State().Solution[x][y] % 9 + 1;
  Digit(wrong);
  Digit(wrong);  // the same digit again changes nothing, and says nothing
  Digit(0);
  Key(Qt::Key_3, QStringLiteral("3"), Qt::ControlModifier);
  Key(Qt::Key_3, QStringLiteral("3"), Qt::ControlModifier);
  EXPECT_EQ(TakeSaid(),
            (std::vector<QString>{QString::number(wrong), QStringLiteral("cleared"),
                                  QStringLiteral("mark 3 on"), QStringLiteral("mark 3 off")}));

  // Undo and redo say what they change, once the focus is back on the cell.
  Digit(wrong);
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  TakeSaid();
  Find<QAction>("Undo")->trigger();
  EXPECT_EQ(TakeSaid(), std::vector<QString>{QStringLiteral("cleared")});
  EXPECT_EQ(Board()->focusChild(), Cell(x, y));
  Find<QAction>("Redo")->trigger();
  EXPECT_EQ(TakeSaid(), std::vector<QString>{QString::number(wrong)});

  // A given refuses a digit, a clear and a mark, and says so; a move says nothing of its own.
  int givenX = 0;
  while (State().Given[givenX][y] == 0) ++givenX;
  MoveTo(givenX, y);
  EXPECT_EQ(TakeSaid(), std::vector<QString>{});
  Digit(State().Given[givenX][y] % 9 + 1);
  Digit(0);
  Key(Qt::Key_4, QStringLiteral("4"), Qt::ControlModifier);
  const QString refused = QStringLiteral("given, unchanged");
  EXPECT_EQ(TakeSaid(), (std::vector<QString>{refused, refused, refused}));
  // Not a letter, and not with the notice's buttons at rest.
  Key(Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(TakeSaid(), std::vector<QString>{});
}

TEST_F(AccessibilityTest, UndoingAndRedoingTheLastDigitOfAFinishedGameIsSaidToo) {
  Key(Qt::Key_Return);
  const auto cells = EmptyCells();
  for (const auto& [x, y] : cells) {
    MoveTo(x, y);
    Digit(State().Solution[x][y] % 9 + 1);
  }
  const auto [lastX, lastY] = cells.back();
  const QString last = QString::number(State().Solution[lastX][lastY] % 9 + 1);
  ASSERT_FALSE(State().Playing);
  TakeSaid();
  // The whole game is drawn again, crosses gone and play open; the cell itself is heard.
  Find<QAction>("Undo")->trigger();
  EXPECT_TRUE(State().Playing);
  EXPECT_EQ(TakeSaid(), std::vector<QString>{QStringLiteral("cleared")});
  Find<QAction>("Redo")->trigger();
  EXPECT_FALSE(State().Playing);
  const auto said = TakeSaid();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.front(), last);
  EXPECT_TRUE(said.back().startsWith(QStringLiteral("Not solved: "))) << said.back().toStdString();
  // Again after the verdict: undone once more, heard once more.
  Find<QAction>("Undo")->trigger();
  EXPECT_EQ(TakeSaid(), std::vector<QString>{QStringLiteral("cleared")});
}

TEST_F(AccessibilityTest, TheFocusHolderShowsNoTextAndNoCaretToScreenReaders) {
  QLineEdit* myFocus = Find<QLineEdit>("MyFocus");
  QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(myFocus);
  ASSERT_NE(holder->textInterface(), nullptr);
  Key(Qt::Key_Return);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  // The line edit moved its caret and keeps its text; a screen reader sees neither.
  EXPECT_EQ(myFocus->text(), QStringLiteral("Text1"));
  EXPECT_EQ(myFocus->cursorPosition(), 3);
  EXPECT_TRUE(myFocus->hasFocus());
  EXPECT_EQ(holder->textInterface()->characterCount(), 0);
  EXPECT_EQ(holder->textInterface()->cursorPosition(), 0);
  EXPECT_EQ(holder->textInterface()->text(0, 5), QString());
  EXPECT_EQ(holder->text(QAccessible::Value), QString());
}

TEST_F(AccessibilityTest, TheNoticeIsReadOnceWhenTheBoardFirstHasTheFocusInTheActiveWindow) {
  QWidget* window = Find<QLineEdit>("MyFocus")->window();
  window->activateWindow();
  QLineEdit* myFocus = Find<QLineEdit>("MyFocus");
  // The notice waits for the active window; offscreen, tell the focus holder as Qt would.
  if (!window->isActiveWindow()) GTEST_SKIP() << "this platform activates no window";
  Find<QPushButton>("Continue")->setFocus();
  myFocus->setFocus();
  Settle();
  const auto said = TakeSaid();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_TRUE(said[0].startsWith(QStringLiteral("Welcome to Gridon 1.0. Fill the board:")))
      << said[0].toStdString();
  EXPECT_TRUE(said[0].endsWith(QStringLiteral(" Return continues."))) << said[0].toStdString();
  EXPECT_FALSE(said[0].contains(QLatin1Char('\n')));

  // Once only; when it goes, only where play begins.
  Find<QPushButton>("Continue")->setFocus();
  myFocus->setFocus();
  Settle();
  Key(Qt::Key_Return);
  Settle();
  const auto closed = TakeSaid();
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_TRUE(closed[0].startsWith(QStringLiteral("row 5, column 5: "))) << closed[0].toStdString();
  EXPECT_FALSE(closed[0].contains(QStringLiteral("Welcome")));
}

TEST_F(AccessibilityTest, TheHiddenNoticePanelIsInvisibleToScreenReaders) {
  QAccessibleInterface* nag = QAccessible::queryAccessibleInterface(Find<QWidget>("Nag"));
  EXPECT_FALSE(nag->state().invisible);
  Key(Qt::Key_Return);
  EXPECT_TRUE(nag->state().invisible);
  for (int i = 0; i < nag->childCount(); ++i) EXPECT_TRUE(nag->child(i)->state().invisible);
}

TEST_F(AccessibilityTest, TheVerdictIsAnnouncedAndANewDealWithdrawsIt) {
  QWidget* notice = Find<QWidget>("VerdictNotice");
  QAccessibleInterface* announcer = QAccessible::queryAccessibleInterface(notice);
  EXPECT_EQ(announcer->role(), QAccessible::Notification);
  EXPECT_TRUE(announcer->state().invisible);

  struct Case {
    int Wrong;
    QString Verdict;
  };
  for (const Case& c : {Case{0, QStringLiteral("Solved in 0:00")},
                        Case{1, QStringLiteral("Not solved: 1 wrong cell")},
                        Case{2, QStringLiteral("Not solved: 2 wrong cells")}}) {
    Find<QAction>("New")->trigger();
    EXPECT_TRUE(announcer->state().invisible) << c.Wrong;
    const DigitGrid solution = State().Solution;
    const auto cells = EmptyCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const auto [x, y] = cells[i];
      MoveTo(x, y);
      const bool wrong = static_cast<int>(i) < c.Wrong;
      HeardEvents().clear();
      Digit(wrong ? solution[x][y] % 9 + 1 : solution[x][y]);
    }
    // With the count, where the crosses are, row by row.
    std::vector<std::pair<int, int>> wrongCells(cells.begin(), cells.begin() + c.Wrong);
    std::sort(wrongCells.begin(), wrongCells.end(), [](auto a, auto b) {
      return std::pair(a.second, a.first) < std::pair(b.second, b.first);
    });
    QString verdict = c.Verdict;
    for (std::size_t i = 0; i < wrongCells.size(); ++i) {
      verdict += (i == 0 ? QStringLiteral(". Wrong: ") : QStringLiteral("; ")) +
                 QStringLiteral("row %1, column %2")
                     .arg(wrongCells[i].second + 1)
                     .arg(wrongCells[i].first + 1);
    }
    // Spoken once, after the last digit.
    const auto said = Said();
    ASSERT_FALSE(said.empty()) << c.Wrong;
    EXPECT_EQ(said.back(), verdict);
    EXPECT_EQ(std::count(said.begin(), said.end(), verdict), 1);
    const auto alerts = Take(QAccessible::Alert);
    ASSERT_EQ(alerts.size(), 1u) << c.Wrong;
    EXPECT_EQ(alerts[0].Role, QAccessible::Notification);
    EXPECT_EQ(alerts[0].Name, verdict);
    EXPECT_FALSE(announcer->state().invisible);
    EXPECT_EQ(announcer->text(QAccessible::Name), verdict);
    if (c.Wrong > 0) {
      EXPECT_TRUE(Cell(cells[0].first, cells[0].second)
                      ->text(QAccessible::Name)
                      .endsWith(QStringLiteral(", wrong")));
    }
  }
}

// A new deal's level is heard once it is graded, as the label beside the clock shows it; under
// the notice at start-up only the notice is read.
TEST_F(AccessibilityTest, ANewDealsLevelIsSaidOnceTheNoticeHasGone) {
  Settle();
  for (const QString& said : TakeSaid())
    EXPECT_FALSE(said.startsWith("Level")) << said.toStdString();
  Find<QPushButton>("Continue")->click();
  Settle();
  TakeSaid();
  Find<QAction>("New")->trigger();
  Settle();
  const QString label = Find<QWidget>("GameLevel")->accessibleName();
  EXPECT_TRUE(label.startsWith("Level: ")) << label.toStdString();
  EXPECT_EQ(TakeSaid(), std::vector<QString>{label});
}

// What the eye takes from the corner of the menu bar, the ring's colour or the cover is said.
TEST_F(AccessibilityTest, ClosingTheNoticePausingPencilModeAndTheStatusAreSaid) {
  Settle();
  TakeSaid();
  Key(Qt::Key_Return);
  Settle();
  const QString level = Find<QWidget>("GameLevel")->accessibleName();
  ASSERT_TRUE(level.startsWith("Level: ")) << level.toStdString();
  EXPECT_EQ(TakeSaid(),
            std::vector<QString>{QString::fromStdString(NameFromState(4, 4)) + ". " + level});

  Find<QAction>("SayStatus")->trigger();
  EXPECT_EQ(TakeSaid(), std::vector<QString>{level + ", 0:00, 0 hints"});

  Find<QAction>("Pause")->trigger();
  Settle();
  EXPECT_EQ(TakeSaid(), std::vector<QString>{"Paused"});
  Key(Qt::Key_Right);
  Settle();
  EXPECT_EQ(TakeSaid(), std::vector<QString>{"Resumed"});
  EXPECT_EQ(State().CursorX, 4) << "the key only resumed";

  Find<QAction>("PencilMarks")->trigger();
  EXPECT_EQ(TakeSaid(), std::vector<QString>{"pencil marks mode on"});
  Find<QAction>("PencilMarks")->trigger();
  EXPECT_EQ(TakeSaid(), std::vector<QString>{"pencil marks mode off"});
}

// The menu bar's corner is no part of its accessible tree: the clock and the level are found
// beside the board, with their texts.
TEST_F(AccessibilityTest, TheClockAndTheLevelAreInTheTreeWithTheirTexts) {
  Key(Qt::Key_Return);
  Settle();
  QAccessibleInterface* area = QAccessible::queryAccessibleInterface(Find<QWidget>("DrawingArea"));
  std::vector<QString> labels;
  for (int i = 0; i < area->childCount(); ++i) {
    if (area->child(i)->role() == QAccessible::StaticText) {
      labels.push_back(area->child(i)->text(QAccessible::Name));
    }
  }
  const QString level = Find<QWidget>("GameLevel")->accessibleName();
  EXPECT_NE(std::find(labels.begin(), labels.end(), level), labels.end()) << level.toStdString();
  EXPECT_NE(std::find(labels.begin(), labels.end(), QStringLiteral("Game time: 0:00")),
            labels.end());
}

TEST_F(AccessibilityTest, WhileClashesShowAClashingEntryIsSaidWithItsClash) {
  Key(Qt::Key_Return);
  Settle();
  Find<QAction>("ShowClashes")->trigger();
  const auto [x, y] = EmptyCells().front();
  MoveTo(x, y);
  // A given of the cell's column repeated.
  int givenY = 0;
  while (State().Given[x][givenY] == 0) ++givenY;
  TakeSaid();
  Digit(State().Given[x][givenY]);
  const std::vector<QString> said = TakeSaid();
  ASSERT_FALSE(said.empty());
  const QString clash = QStringLiteral("row %1, column %2").arg(givenY + 1).arg(x + 1);
  EXPECT_TRUE(
      said.front().startsWith(QString::number(State().Given[x][givenY]) + ", clashes with "))
      << said.front().toStdString();
  EXPECT_TRUE(said.front().contains(clash)) << said.front().toStdString();
  EXPECT_TRUE(Cell(x, y)->text(QAccessible::Name).contains(", clashes with "));
}

// Each stage is a notification shown afresh, which a screen reader speaks as it appears: the
// technique with the outlined cells, then the whole sentence; a mistake's second stage names its
// cell.
TEST_F(AccessibilityTest, EachHintStageIsAnnouncedAsItComes) {
  Find<QPushButton>("Continue")->click();
  HeardEvents().clear();
  const auto stageHeard = [this] {
    Key(Qt::Key_H, {}, Qt::ControlModifier);
    const auto said = TakeSaid();
    return said.size() == 1 ? said[0] : QString();
  };
  const QString brief = stageHeard();
  EXPECT_TRUE(brief.contains(QStringLiteral(": a ")) &&
              brief.contains(QStringLiteral("Outlined: row ")))
      << brief.toStdString();
  const QString sentence = stageHeard();
  EXPECT_FALSE(sentence.isEmpty());
  EXPECT_NE(sentence, brief);
  Key(Qt::Key_Escape);
  EXPECT_TRUE(TakeSaid().empty()) << "the hint goes in silence";

  // A wrong entry in the first empty cell.
  int x = 0;
  int y = 0;
  while (State().Given[x][y] != 0) {
    if (++x == 9) x = 0, ++y;
  }
  MoveTo(x, y);
  Key(static_cast<Qt::Key>(Qt::Key_0 + State().Solution[x][y] % 9 + 1),
      QString::number(State().Solution[x][y] % 9 + 1));
  HeardEvents().clear();
  EXPECT_EQ(stageHeard(), QStringLiteral("There is a mistake on the board"));
  EXPECT_EQ(
      stageHeard(),
      QStringLiteral("Row %1, column %2 does not hold the right digit.").arg(y + 1).arg(x + 1));
  EXPECT_TRUE(stageHeard().contains(QStringLiteral("Back to Last Right Board")));
}

}  // namespace
}  // namespace gridon
