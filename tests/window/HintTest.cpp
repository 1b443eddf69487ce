// Hints, Back to Last Right Board and Fill Pencil Marks on the real window, from the shipped
// library: the stages a player sees, the pixels left alone, and the steps undo takes back.
#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineF>
#include <QListWidget>
#include <QMenuBar>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>

#include "GameFixture.h"
#include "player/RightBoard.h"
#include "solver/HintStep.h"
#include "window/hints/HintOverlay.h"

namespace gridon {
namespace {

const QColor kHintOutline(255, 140, 0);

class HintTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Find<QPushButton>("Continue")->click();
  }

  void PressHint() { Key(Qt::Key_H, {}, Qt::ControlModifier); }

  QWidget* Overlay() { return Find<QWidget>("HintOverlay"); }
  // What the announcer said last.
  QString Spoken() {
    return QAccessible::queryAccessibleInterface(Find<QWidget>("AnnouncerMessage"))
        ->text(QAccessible::Name);
  }
  QImage Screen() { return Find<QWidget>("DrawingArea")->grab().toImage(); }

  HintStep HintNow() {
    return NextHintStep({State().Given, State().Entry, State().Marks, State().Solution});
  }

  // Outline pixels on the cell's inner ring at the zoom, on each of its four sides.
  bool Outlined(const QImage& screen, BoardCell cell, double zoom = 1.0) {
    const auto at = [zoom](int pixels) { return static_cast<int>(pixels * zoom); };
    const int l = CellEdge(cell.X);
    const int t = CellEdge(cell.Y);
    return testing::CountColour(screen, at(l + 2), at(t + 8), at(l + 7), at(t + 32), kHintOutline) >
               0 &&
           testing::CountColour(screen, at(l + 34), at(t + 8), at(l + 39), at(t + 32),
                                kHintOutline) > 0 &&
           testing::CountColour(screen, at(l + 8), at(t + 2), at(l + 32), at(t + 7), kHintOutline) >
               0 &&
           testing::CountColour(screen, at(l + 8), at(t + 34), at(l + 32), at(t + 39),
                                kHintOutline) > 0;
  }
  // The cell's pixels in the drawing area at the zoom.
  static QRect CellPixels(BoardCell cell, double zoom = 1.0) {
    return QRect(QPoint(static_cast<int>(CellEdge(cell.X) * zoom),
                        static_cast<int>(CellEdge(cell.Y) * zoom)),
                 QPoint(static_cast<int>((CellEdge(cell.X) + 40) * zoom) - 1,
                        static_cast<int>((CellEdge(cell.Y) + 40) * zoom) - 1));
  }
  void Zoom(int percent) {
    Find<QAction>(QStringLiteral("Zoom%1").arg(percent).toUtf8().constData())->trigger();
  }
  void Paste(const char* puzzle) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(puzzle));
    Find<QAction>("PastePuzzle")->trigger();
  }
  // Takes hints, each to its end, while they place digits: the singles of the puzzle.
  int HintSingles() {
    int placed = 0;
    while (HintNow().Kind == HintStepKind::Step && HintNow().Digit != 0) {
      PressHint();
      PressHint();
      PressHint();
      ++placed;
    }
    return placed;
  }

  // The first empty cell and a digit that is wrong there.
  std::pair<BoardCell, int> AWrongEntry() {
    const auto [x, y] = EmptyCells().front();
    return {{x, y}, State().Solution[x][y] % 9 + 1};
  }
  void Enter(BoardCell cell, int digit) {
    MoveTo(cell.X, cell.Y);
    Digit(digit);
  }
};

TEST_F(HintTest, ThreeStagesOutlineAndNameThenExplainThenPlaceAsOneUndoableStep) {
  const QImage before = Screen();
  const QImage drawing = Image();
  const QSize size = display_->size();
  const HintStep expected = HintNow();
  ASSERT_EQ(expected.Kind, HintStepKind::Step);
  ASSERT_NE(expected.Digit, 0);

  PressHint();
  ASSERT_TRUE(Overlay()->isVisible());
  // The technique named, and the cells it outlines.
  EXPECT_TRUE(Spoken().startsWith(QString::fromStdString(expected.Brief + ". Outlined: row ")))
      << Spoken().toStdString();
  QImage screen = Screen();
  for (const BoardCell& cell : expected.Cells) EXPECT_TRUE(Outlined(screen, cell));
  EXPECT_EQ(display_->size(), size);
  EXPECT_EQ(Image(), drawing) << "the drawing itself is untouched";

  PressHint();
  EXPECT_EQ(Spoken().toStdString(), expected.Sentence);
  EXPECT_EQ(State().Entry[expected.Cell.X][expected.Cell.Y], 0) << "nothing placed yet";

  PressHint();
  EXPECT_EQ(State().Entry[expected.Cell.X][expected.Cell.Y], expected.Digit);
  EXPECT_EQ(State().CursorX, expected.Cell.X);
  EXPECT_EQ(State().CursorY, expected.Cell.Y);
  EXPECT_FALSE(Overlay()->isVisible());
  EXPECT_EQ(display_->CurrentGame().HintsUsed, 1);

  Key(Qt::Key_Z, {}, Qt::ControlModifier);
  EXPECT_EQ(State().Entry[expected.Cell.X][expected.Cell.Y], 0);
  EXPECT_EQ(display_->CurrentGame().HintsUsed, 1) << "a hint used stays used";
  MoveTo(4, 4);
  EXPECT_EQ(Screen(), before) << "no hint: every pixel as it was";
}

TEST_F(HintTest, AHintAskedForUnderTheNoticeStaysUnderIt) {
  StartGame();
  QWidget* nag = Find<QWidget>("Nag");
  ASSERT_TRUE(nag->isVisible());
  PressHint();
  ASSERT_TRUE(Overlay()->isVisible());
  const QImage screen = Screen();
  EXPECT_EQ(screen.pixelColor(nag->geometry().center()),
            nag->grab().toImage().pixelColor(nag->rect().center()))
      << "the panel still covers the board";
  const QList<QObject*> stack = Find<QWidget>("DrawingArea")->children();
  EXPECT_LT(stack.indexOf(Overlay()), stack.indexOf(nag));
}

TEST_F(HintTest, TheHintLeavesWithEscapeAMoveOrAnEntryAndLeavesNoPixelBehind) {
  const QImage before = Screen();
  struct Case {
    const char* What;
    std::function<void()> Leave;
  };
  const std::vector<Case> cases = {
      {"Escape", [this] { Key(Qt::Key_Escape); }},
      {"a move", [this] { Key(Qt::Key_Left), Key(Qt::Key_Right); }},
      {"a click", [this] { Click(4, 4); }},
  };
  for (const Case& c : cases) {
    PressHint();
    PressHint();
    ASSERT_TRUE(Overlay()->isVisible()) << c.What;
    c.Leave();
    EXPECT_FALSE(Overlay()->isVisible()) << c.What;
    EXPECT_EQ(Screen(), before) << c.What;
  }
  PressHint();
  const auto [x, y] = EmptyCells().front();
  MoveTo(x, y);
  EXPECT_FALSE(Overlay()->isVisible()) << "an arrow key is a move";
  PressHint();
  Digit(State().Solution[x][y]);
  EXPECT_FALSE(Overlay()->isVisible()) << "an entry";
  EXPECT_EQ(display_->CurrentGame().HintsUsed, 5);
}

TEST_F(HintTest, AWrongEntryComesFirstAndIsOutlinedThenBackToLastRightBoardIsOffered) {
  const BoardCell right{EmptyCells().back().first, EmptyCells().back().second};
  Enter(right, State().Solution[right.X][right.Y]);
  const auto [wrong, wrongDigit] = AWrongEntry();
  Enter(wrong, wrongDigit);

  PressHint();
  EXPECT_EQ(Spoken(), "There is a mistake on the board");
  EXPECT_FALSE(Outlined(Screen(), wrong)) << "not yet where";
  PressHint();
  EXPECT_TRUE(Outlined(Screen(), wrong));
  // The second stage is heard, and names the cell.
  EXPECT_EQ(Spoken().toStdString(), "Row " + std::to_string(wrong.Y + 1) + ", column " +
                                        std::to_string(wrong.X + 1) +
                                        " does not hold the right digit.");
  PressHint();
  EXPECT_TRUE(Spoken().contains(QStringLiteral("\"Back to Last Right Board\"")));
  EXPECT_EQ(State().Entry[wrong.X][wrong.Y], wrongDigit) << "a mistake is never placed over";

  Find<QAction>("BackToLastRightBoard")->trigger();
  EXPECT_FALSE(Overlay()->isVisible());
  EXPECT_EQ(State().Entry[wrong.X][wrong.Y], 0);
  EXPECT_EQ(State().Entry[right.X][right.Y], State().Solution[right.X][right.Y]);
}

TEST_F(HintTest, AFinishedBoardWithCrossesGoesBackToItsLastRightBoardAndPlaysOn) {
  const auto cells = EmptyCells();
  const auto solution = State().Solution;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto [x, y] = cells[i];
    Enter({x, y}, i == 3 ? solution[x][y] % 9 + 1 : solution[x][y]);
  }
  ASSERT_FALSE(State().Playing);
  PressHint();
  EXPECT_EQ(Spoken(), "There is a mistake on the board");
  Find<QAction>("BackToLastRightBoard")->trigger();
  EXPECT_TRUE(State().Playing);
  EXPECT_EQ(EmptyCells().size(), cells.size() - 3);
}

TEST_F(HintTest, HintsAloneSolveThePuzzleAndTheVerdictCountsThem) {
  int hints = 0;
  while (State().Playing && hints < 200) {
    PressHint();
    PressHint();
    PressHint();
    ++hints;
  }
  ASSERT_EQ(State().Entry, State().Solution);
  // One hint a step: a digit each, and an elimination each where singles run out.
  EXPECT_GE(hints, static_cast<int>(81 - CountGivens()));
  const QString verdict = QAccessible::queryAccessibleInterface(Find<QWidget>("VerdictNotice"))
                              ->text(QAccessible::Name);
  EXPECT_EQ(verdict, QStringLiteral("Solved in 0:00 with %1 hints").arg(hints));
}

TEST_F(HintTest, TheHintCountIsKeptWithTheGameAndComesBackWhenItIsResumed) {
  QTemporaryDir kept;
  const auto run = [&] {
    display_.reset();
    display_ = std::make_unique<Display>(clock_, folder_.path().toStdString());
    display_->KeepGamesIn(kept.path().toStdString());
    ASSERT_EQ(display_->Load().Outcome, LoadOutcome::Running);
    Find<QPushButton>("Continue")->click();
  };
  run();
  PressHint();
  Key(Qt::Key_Escape);
  PressHint();
  const GameSnapshot hinted = display_->CurrentGame();
  ASSERT_EQ(hinted.HintsUsed, 2);
  display_->close();
  ASSERT_TRUE(display_->WasClosed());

  run();
  EXPECT_EQ(display_->CurrentGame().HintsUsed, 0) << "a new deal starts with none";
  Find<QAction>("Resume")->trigger();
  EXPECT_EQ(display_->CurrentGame().HintsUsed, 2);
  EXPECT_EQ(State().Given, hinted.Given);
  Key(Qt::Key_Z, {}, Qt::ControlModifier);
  EXPECT_EQ(display_->CurrentGame().HintsUsed, 0) << "undoing the resume brings back the deal's";
}

// Help > "Techniques": every technique in ladder order, each page's example drawn by the board's
// renderer; asked for while a hint names its technique, it opens at that page.
TEST_F(HintTest, TechniquesOpenAtTheShowingHintsPage) {
  const HintStep expected = HintNow();
  PressHint();
  Find<QAction>("Techniques")->trigger();
  auto* list = Find<QListWidget>("TechniqueList");
  ASSERT_EQ(list->count(), kTechniqueCount);
  EXPECT_EQ(list->currentRow(), static_cast<int>(expected.Step.Kind));
  EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("Easy: full house")));
  auto* example = Find<QLabel>("TechniqueExample");
  const QImage picture = example->pixmap().toImage();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(CellEdge(9) - CellEdge(0) + 4, CellEdge(9) - CellEdge(0) + 4));
  list->setCurrentRow(static_cast<int>(Technique::XWing));
  EXPECT_TRUE(Find<QLabel>("TechniqueText")->text().contains(QStringLiteral("two rows")));
  EXPECT_TRUE(example->accessibleName().startsWith(QStringLiteral("Example: In rows")))
      << example->accessibleName().toStdString();
  Find<QDialog>("TechniquesDialog")->close();
}

constexpr const char* kMustShow =
    "......75.47.3...69...1..2.8.98..74..6..98......42.....1..5...24....629.7.....13..";

// Where singles run out on a Fiendish puzzle: one step, its box clear of its cells and its text
// from the start, applied as one step that changes only the cell it takes a candidate out of,
// and taken back pixel for pixel by one Undo.
TEST_F(HintTest, TheMustShowPuzzleGetsOneStepAppliedToItsCellsAlone) {
  Paste(kMustShow);
  ASSERT_EQ(HintSingles(), 26);
  MoveTo(4, 4);
  const HintStep expected = HintNow();
  ASSERT_EQ(expected.Kind, HintStepKind::Step);
  ASSERT_EQ(expected.Digit, 0);
  const QImage before = Screen();
  const MarkGrid marks = State().Marks;

  PressHint();
  PressHint();
  const auto* overlay = dynamic_cast<HintOverlay*>(Overlay());
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->ShownText().toStdString(), expected.Sentence) << "the whole sentence";
  EXPECT_EQ(Spoken().toStdString(), expected.Sentence);
  for (const Candidate& c : expected.Picture.Candidates) {
    const BoardCell cell{CellColumn(c.Cell), CellRow(c.Cell)};
    EXPECT_FALSE(overlay->TextBox().intersects(CellPixels(cell))) << "over a cell it names";
  }
  for (const Candidate& e : expected.Step.Eliminations) {
    const BoardCell cell{CellColumn(e.Cell), CellRow(e.Cell)};
    EXPECT_FALSE(overlay->TextBox().intersects(CellPixels(cell))) << "over a cell it names";
  }

  PressHint();
  EXPECT_FALSE(Overlay()->isVisible());
  EXPECT_EQ(Spoken(), "Applied: A pointing pair: 3 comes out of row 6, column 2");
  ASSERT_EQ(expected.Marks.size(), 1u);
  const BoardCell changed = expected.Marks[0].Cell;
  MarkGrid after = marks;
  after[changed.X][changed.Y] = expected.Marks[0].Marks;
  EXPECT_EQ(State().Marks, after);
  const QImage applied = Screen();
  for (int x = 0; x < applied.width(); ++x) {
    for (int y = 0; y < applied.height(); ++y) {
      if (applied.pixel(x, y) != before.pixel(x, y)) {
        ASSERT_TRUE(CellPixels(changed).contains(x, y)) << x << ", " << y;
      }
    }
  }
  EXPECT_NE(HintNow().Step.Kind, expected.Step.Kind) << "the next hint is the next step";

  Key(Qt::Key_Z, {}, Qt::ControlModifier);
  EXPECT_EQ(State().Marks, marks);
  EXPECT_EQ(Screen(), before) << "one Undo: every pixel as it was";
}

TEST_F(HintTest, OutlinesLieOnTheirCellsAtEveryZoom) {
  const HintStep expected = HintNow();
  ASSERT_EQ(expected.Kind, HintStepKind::Step);
  for (const int percent : {150, 200, 100}) {
    Zoom(percent);
    PressHint();
    const QImage screen = Screen();
    for (const BoardCell& cell : expected.Cells) {
      EXPECT_TRUE(Outlined(screen, cell, percent / 100.0)) << percent << "%";
    }
    // Nothing orange on a cell far from them.
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        bool named = false;
        for (const BoardCell& cell : expected.Cells) named = named || (cell.X == x && cell.Y == y);
        const QRect pixels = CellPixels({x, y}, percent / 100.0);
        const auto* overlay = dynamic_cast<HintOverlay*>(Overlay());
        if (named || overlay->TextBox().intersects(pixels.adjusted(-4, -4, 4, 4))) continue;
        bool nearNamed = false;
        for (const BoardCell& cell : expected.Cells) {
          nearNamed = nearNamed || (std::abs(cell.X - x) <= 1 && std::abs(cell.Y - y) <= 1);
        }
        if (nearNamed) continue;
        EXPECT_EQ(testing::CountColour(screen, pixels.left(), pixels.top(), pixels.right(),
                                       pixels.bottom(), kHintOutline),
                  0)
            << percent << "% at " << x << ", " << y;
      }
    }
    Key(Qt::Key_Escape);
  }
}

// Every step of the must-show puzzle, singles and beyond, hinted to the end: the box never covers
// a cell the step names, whether those lie in row 1 or row 9, and a chain's links between cells
// reach their candidates.
TEST_F(HintTest, AlongAWholePuzzleTheBoxLeavesTheStepsCellsClearAndLinksReachTheirCandidates) {
  Paste(kMustShow);
  const QColor link(0, 110, 60);
  bool row1 = false;
  bool row9 = false;
  int links = 0;
  for (int hints = 0; State().Playing && hints < 200; ++hints) {
    const HintStep expected = HintNow();
    ASSERT_EQ(expected.Kind, HintStepKind::Step);
    std::vector<BoardCell> named = expected.Cells;
    for (const Candidate& e : expected.Step.Eliminations) {
      named.push_back({CellColumn(e.Cell), CellRow(e.Cell)});
    }
    for (const BoardCell& cell : named) {
      row1 = row1 || cell.Y == 0;
      row9 = row9 || cell.Y == 8;
    }
    PressHint();
    PressHint();
    const auto* overlay = dynamic_cast<HintOverlay*>(Overlay());
    for (const BoardCell& cell : named) {
      ASSERT_FALSE(overlay->TextBox().intersects(CellPixels(cell)))
          << expected.Sentence << " at " << cell.X << ", " << cell.Y;
    }
    const QImage screen = Screen();
    for (const ChainLink& l : expected.Picture.Links) {
      // Inside one cell the two candidates sit too close for a line between them to show.
      if (l.From.Cell == l.To.Cell) continue;
      // Just beside each end's candidate, on the way to the other end.
      const auto centre = [](Candidate c) {
        return QPointF(CellEdge(CellColumn(c.Cell)) + 7 + 9 * ((c.Digit - 1) % 3) + 4.5,
                       CellEdge(CellRow(c.Cell)) + 7 + 9 * ((c.Digit - 1) / 3) + 4.5);
      };
      const QPointF from = centre(l.From);
      const QPointF to = centre(l.To);
      const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
      for (const auto& [end, way] : {std::pair{from, along}, std::pair{to, -along}}) {
        const QPoint near = (end + way * 8).toPoint();
        // A line may run under the box between cells; its ends lie on named cells, clear of it.
        if (overlay->TextBox().adjusted(-3, -3, 3, 3).contains(near)) continue;
        // Nor is it seen where it passes under another of the step's candidates.
        bool underCandidate = false;
        for (const Candidate& c : expected.Picture.Candidates) {
          underCandidate = underCandidate || (QLineF(centre(c), near).length() < 8.0 &&
                                              !(c == l.From) && !(c == l.To));
        }
        if (underCandidate) continue;
        EXPECT_GT(testing::CountColour(screen, near.x() - 2, near.y() - 2, near.x() + 2,
                                       near.y() + 2, link),
                  0)
            << expected.Sentence;
      }
      ++links;
    }
    PressHint();
  }
  EXPECT_EQ(State().Entry, State().Solution);
  EXPECT_TRUE(row1 && row9);
  EXPECT_GT(links, 0);
}

}  // namespace
}  // namespace gridon
