// The game's one window: its controls, start-up, the close protocol and the input plumbing.
#include "window/Display.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "board/Play.h"
#include "core/Geometry.h"
#include "deal/Deal.h"
#include "generator/PuzzleSetWriter.h"
#include "library/LibraryLoader.h"
#include "player/GameOnBoard.h"
#include "player/RightBoard.h"
#include "solver/Grading.h"
#include "window/FileMenu.h"
#include "window/HelpMenu.h"
#include "window/KeyInput.h"
#include "window/LevelMessage.h"
#include "window/PuzzleClipboard.h"
#include "window/WindowIcon.h"

namespace gridon {
namespace {

// Thrown by EndProgram while start-up runs and caught by Load: the one way out of the start-up
// call stack when the program ends at once. Start-up never runs inside a dispatched event, so
// the exception never crosses Qt's event delivery.
struct ProgramEnd {};

constexpr const char* kLoadingTitle = "Loading...";
constexpr int kDigitColumnLeft = 400;
// The window's foreground colour once the library is loaded.
constexpr Colour kForegroundWhite{255, 255, 255};

bool IsModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

QString FromStd(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Display::Display(const Clock& clock, std::filesystem::path programDir, StartupMode mode)
    : clock_(clock), programDir_(std::move(programDir)), mode_(mode) {
  setObjectName(QStringLiteral("Display"));
  setWindowTitle(QString::fromUtf8(kGameTitle));
  // A fixed-size window: title, system menu, minimise and close, no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(WindowIcon());

  view_ = new BoardView(surface_, this);
  view_->setObjectName(QStringLiteral("DrawingArea"));
  view_->OnClick = [this](const BoardClick& click) { ClickBoard(click); };
  setCentralWidget(view_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The board's accessible table lies under every control; it paints nothing.
  InstallBoardAccessibility();
  boardTable_ = new BoardTable(narration_, view_);
  narration_.SetListener(boardTable_);

  // Created before the buttons and the panel, so they stack in front of it.
  myFocus_ = new QLineEdit(QStringLiteral("Text1"), view_);
  myFocus_->setObjectName(QStringLiteral("MyFocus"));
  myFocus_->setGeometry(408, 32, 25, 25);
  // A screen reader meets it as what it stands for; its text means nothing to the player.
  myFocus_->setAccessibleName(QStringLiteral("board"));

  digitButtons_ = CreateDigitButtons(view_);
  for (int k = 0; k < 10; ++k) {
    connect(digitButtons_[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
            [this, k] { PressDigitButton(k); });
  }

  nag_ = new NoticePanel(view_);
  connect(nag_->Continue(), &QPushButton::clicked, this, [this] { PressContinue(); });

  hints_ = std::make_unique<HintController>(
      state_, view_, nag_, [this](int x, int y, int digit) { tools_.PlaceDigit(x, y, digit); });

  BuildMenus();
  printing_.DealByLevel(libraryLevels_, [this] { return levelMenu_->Checked(); });
  gameTime_ = std::make_unique<WindowClock>(clock_, *this, *nag_);
  levelLabel_ = new LevelLabel(menuBar());
  qApp->installEventFilter(this);
  // The fixed size is settled before the window exists on screen, so showing it changes no size
  // limits: a platform without size hints (the offscreen one) warns at every such change.
  ensurePolished();
  layout()->activate();
}

Display::~Display() {
  qApp->removeEventFilter(this);
  narration_.SetListener(nullptr);
}

void Display::BuildMenus() {
  fileMenu_ = new FileMenu({.NewPuzzle = [this] { NewPuzzle(); },
                            .ResumeLastGame = [this] { ResumeLastGame(); },
                            .ChooseClues = [this](int clues) { ChooseClues(clues); },
                            .PrintGame =
                                [this] {
                                  if (inputOpen_) printing_.OpenGameDialog();
                                },
                            .PrintSheet =
                                [this] {
                                  if (inputOpen_) printing_.OpenSheetDialog();
                                },
                            // The same close as the window's close button: during start-up it is
                            // cancelled and recorded.
                            .Quit = [this] { close(); }},
                           menuBar());
  menuBar()->addMenu(fileMenu_);
  levelMenu_ = new LevelMenu(fileMenu_, fileMenu_->findChild<QMenu*>(QStringLiteral("NC")));

  editMenu_ = new EditMenu({.Undo = [this] { Undo(); },
                            .Redo = [this] { Redo(); },
                            .SetPencilMode = [this](bool on) { tools_.SetPencilMode(on); },
                            .CopyPuzzle = [this] { CopyPuzzle(); },
                            .PastePuzzle = [this] { PastePuzzle(); },
                            .Hint = [this] { Hint(); },
                            .BackToLastRightBoard = [this] { BackToLastRightBoard(); },
                            .FillPencilMarks = [this] { FillPencilMarks(); }},
                           menuBar());
  menuBar()->addMenu(editMenu_);

  // Shown or not for this run only, like the checked Difficulty.
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("View"));
  QAction* showClock = view->addAction(QStringLiteral("Show &Clock"));
  showClock->setObjectName(QStringLiteral("ShowClock"));
  showClock->setCheckable(true);
  showClock->setChecked(true);
  connect(showClock, &QAction::toggled, this,
          [this](bool shown) { gameTime_->Label().setVisible(shown); });

  menuBar()->addMenu(new HelpMenu(this, menuBar()));
}

LoadResult Display::Load() {
  loading_ = true;
  LoadResult result;
  try {
    result = RunStartUp();
  } catch (const ProgramEnd&) {
    result = {LoadOutcome::Ended, {}};
    // The writer may have ended with the cursor past the last cell; whatever still draws a
    // cell must find it on the board.
    if (state_.CursorX < 0 || state_.CursorX > 8 || state_.CursorY < 0 || state_.CursorY > 8) {
      state_.CursorX = 0;
      state_.CursorY = 0;
    }
  }
  loading_ = false;
  return result;
}

// The start-up steps in their order, numbered. Events run only at steps 7 and 9 here (and inside
// the first deal's drawing); input reaches the play rules only from step 13, once there is an
// index to deal from.
LoadResult Display::RunStartUp() {
  show();              // 1
  state_.CursorX = 0;  // 2
  state_.CursorY = 0;
  ComputeCellRectangles(state_);  // 3
  LayOutDigitColumn(digitButtons_, kDigitColumnLeft, state_.CellX1[0][0],
                    state_.CellX1[9][0]);           // 4
  digitButtons_[0]->setText(QStringLiteral("BL"));  // 5
  myFocus_->setFocus(Qt::OtherFocusReason);         // 6
  LetEventsRun();                                   // 7
  SetTitle(kLoadingTitle);                          // 8
  LetEventsRun();                                   // 9

  if (mode_ == StartupMode::WritePuzzleSet) return RunPuzzleSetWriter();

  std::optional<std::string> notUpdated;
  if (auto message = LoadPuzzles(state_, random_, programDir_, &notUpdated)) {  // 10
    return {LoadOutcome::Failed, *message};
  }
  loadWarning_ = notUpdated.value_or("");
  surface_.SetTextColour(kForegroundWhite);   // 11
  if (!BuildClueIndex(state_)) EndProgram();  // 12
  state_.QuitFlag = true;                     // 13
  OpenInput();
  random_.SeedFromClock(clock_.SecondsSinceMidnight());  // 14
  // 15: a remembered Level deals by its level, when the checked givens have one.
  if (levelMenu_->Checked() == Level::Ungraded ||
      libraryLevels_.IndexOf(levelMenu_->Checked(), CheckedClues())(CheckedClues(), 0) == 0) {
    DealNewPuzzle(state_, *this, *this, random_, clock_);
  } else {
    DealNewPuzzle(state_, *this, *this, random_, clock_,
                  libraryLevels_.IndexOf(levelMenu_->Checked(), CheckedClues()));
  }
  StartGameTime();
  SetTitle(kGameTitle);  // 16
  LookForSavedGame();
  FollowLevel();
  return {LoadOutcome::Running, {}};
}

// The writer runs where the library load would, after the window has come up. It needs no
// library, and a complete run leaves QuitFlag set, so the index build that would follow ends the
// program at its first puzzle: the program ends here instead, without loading a library that
// may not exist yet.
LoadResult Display::RunPuzzleSetWriter() {
  const auto message = WritePuzzleSet(state_, *this, *this, random_, programDir_);
  // The writer's walk leaves the cursor one past the last cell.
  state_.CursorX = 0;
  state_.CursorY = 0;
  if (message) return {LoadOutcome::Failed, *message};
  EndProgram();
  return {LoadOutcome::Ended, {}};
}

void Display::OpenInput() {
  inputOpen_ = true;
  fileMenu_->OpenInput();
  editMenu_->OpenInput();
  UpdateEditMenu();
}

void Display::UpdateEditMenu() {
  editMenu_->FollowHistory(inputOpen_ && tools_.CanUndo(), inputOpen_ && tools_.CanRedo());
  keeper_.FollowChanges();
}

void Display::ClearSurface() {
  surface_.Clear();
  ShowDrawing();
}

// Each drawing is told to the narration before events may run, so a handler that runs nested
// inside a drawing finds the screen reader's board as the screen shows it.
void Display::DrawGrid() {
  renderer_.DrawGrid();
  ShowDrawing();
  narration_.GridDrawn();
  LetEventsRun();
}

void Display::DrawCell() {
  renderer_.DrawCell();
  ShowDrawing();
  narration_.CellDrawn();
}

void Display::DrawCursor() {
  renderer_.DrawCursor();
  ShowDrawing();
  narration_.CursorDrawn();
  LetEventsRun();
}

void Display::DrawCellMarked() {
  // Only the verdict crosses cells out: the time stops at that moment, not after the handler.
  gameTime_->SetPlayOpen(state_.Playing);
  renderer_.DrawCellMarked();
  ShowDrawing();
  narration_.CellMarkedDrawn();
}

void Display::ShowSuccess() {
  // The verdict: whatever announces the time from here on reads the final one.
  gameTime_->SetPlayOpen(state_.Playing);
  renderer_.ShowSuccess();
  ShowDrawing();
  narration_.SuccessShown(TimeWithHints(gameTime_->Time().Text(), hints_->Used()));
}

// The view repaints from the surface the next time events run.
void Display::ShowDrawing() { view_->update(); }

// Handlers run inside this call as they are written to, one inside another up to a fixed depth;
// past it the call lets nothing run, and the backlog runs at the outer levels in its order.
void Display::LetEventsRun() {
  eventRun_.Run([] { QCoreApplication::processEvents(); });
}

template <typename Handler>
void Display::RunHandler(Handler handler, bool keepsHint) {
  if (!keepsHint) hints_->Leave();
  ++handlersRunning_;
  deepestHandlerNesting_ = std::max(deepestHandlerNesting_, handlersRunning_);
  struct Leave {
    int& running;
    ~Leave() { --running; }
  } leave{handlersRunning_};
  handler();
  UpdateEditMenu();
  FollowLevel();
  // The verdict closes play and stops the time; it is read after every handler, which is where
  // play can close.
  gameTime_->FollowPlay(state_.Playing);
}

// A title bar the toolkit draws itself (Qt's own decorations on Wayland) is redrawn only with
// the window's next frame, so a title set after the last drawing would never show: ask for a
// frame. It repaints one pixel of the drawing area from the surface, unchanged.
void Display::SetTitle(const std::string& title) {
  setWindowTitle(FromStd(title));
  view_->update(0, 0, 1, 1);
}

bool Display::IsNewCluesChecked(int clues) const { return fileMenu_->IsChecked(clues); }

// The panel's own setting, whether or not the window is on screen yet.
bool Display::IsNagVisible() const { return !nag_->isHidden(); }

void Display::FocusMyFocus() { myFocus_->setFocus(Qt::OtherFocusReason); }

void Display::EndProgram() {
  if (loading_) throw ProgramEnd{};
  // Only start-up ends the program at once. Were it asked for later, inside the event loop,
  // the window closes and the loop ends, and the caller returns at once.
  state_.QuitFlag = true;
  closed_ = true;
  hide();
  QCoreApplication::exit(0);
}

GameSnapshot Display::CurrentGame() {
  GameSnapshot game = CaptureGame(state_);
  game.ElapsedSeconds = gameTime_->Time().ElapsedSeconds();
  game.HintsUsed = hints_->Used();
  return game;
}

void Display::RestoreGame(const GameSnapshot& game) {
  hints_->SetUsed(game.HintsUsed);
  PutGameOnBoard(state_, *this, game);
  RestoreGameTime(game.ElapsedSeconds);
}

void Display::closeEvent(QCloseEvent* event) {
  if (!state_.QuitFlag) {
    // During start-up: recorded, and the index build ends the program.
    state_.QuitFlag = true;
    event->ignore();
    return;
  }
  closed_ = true;
  keeper_.SaveAtClose();
  event->accept();
}

void Display::KeepGamesIn(std::filesystem::path folder) {
  levelMenu_->RememberIn(folder);
  keeper_.KeepGamesIn(std::move(folder));
}

std::filesystem::path Display::SavedGamePath() const { return keeper_.SavedGamePath(); }

void Display::LookForSavedGame() {
  if (!keeper_.LookForSavedGame()) return;
  fileMenu_->EnableResume(true);
  nag_->SaySavedGameWaits();
}

void Display::ResumeLastGame() {
  if (!inputOpen_ || !keeper_.LastGame()) return;
  RunHandler([this] {
    const SavedGame saved = *keeper_.LastGame();
    if (!tools_.PutGame(saved.Game)) return;
    keeper_.LastGameResumed();
    fileMenu_->EnableResume(false);
    if (saved.Difficulty >= kFewestDifficultyGivens && saved.Difficulty <= kMostDifficultyGivens) {
      fileMenu_->CheckOnly(saved.Difficulty);
    }
  });
}

int Display::CheckedClues() const { return fileMenu_->CheckedClues(); }

void Display::CopyPuzzle() {
  if (inputOpen_) CopyPuzzleText(state_.Given);
}

void Display::PastePuzzle() {
  if (!inputOpen_) return;
  if (const auto read = PastedPuzzle(this)) PlayPuzzle(read->Given, read->Solution);
}

bool Display::PlayPuzzle(const DigitGrid& given, const DigitGrid& solution) {
  if (!inputOpen_) return false;
  bool dealt = false;
  RunHandler([&] { dealt = tools_.PutGame(FreshGame(given, solution)); });
  return dealt;
}

bool Display::eventFilter(QObject* watched, QEvent* event) {
  // MyFocus, a line edit, claims Ctrl+Z, Ctrl+C, Ctrl+V and the like for its own editing before
  // any menu shortcut fires; the menus' keys are the game's.
  if (event->type() == QEvent::ShortcutOverride && watched == focusWidget() &&
      watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this &&
      IsMenuShortcut(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  if (event->type() == QEvent::FocusIn && watched == myFocus_) {
    boardTable_->HandFocusToCursorCell();
  }
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // A key goes to the focused control first and may then travel up to its parents; preview
    // it once, at that first stop.
    // Keys that steer the menu bar (after Alt was pressed) are the menu's, not the board's.
    QWidget* firstStop = focusWidget() != nullptr ? focusWidget() : this;
    if (widget == firstStop && widget->window() == this && widget != menuBar()) {
      return PreviewKey(static_cast<QKeyEvent*>(event));
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

bool Display::IsMenuShortcut(const QKeyEvent& event) const {
  const QKeySequence typed(event.keyCombination());
  for (const QAction* action : findChildren<QAction*>()) {
    if (action->shortcuts().contains(typed)) return true;
  }
  return false;
}

bool Display::PreviewKey(QKeyEvent* event) {
  // As Continue does, at any time while the panel shows, start-up included; the key goes no
  // further. None of these keys is a digit or an arrow, which act under the panel.
  if (IsNagVisible() && DismissesNotice(event->key(), event->modifiers())) {
    PressContinue();
    return true;
  }
  if (!inputOpen_) return false;
  // Escape takes a showing hint away and goes no further.
  if (hints_->Showing() && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    hints_->Leave();
    return true;
  }
  const KeyInput input = TranslateKey(event->key(), event->modifiers(), event->text());
  int charCode = input.CharCode;
  RunHandler(
      [&] {
        KeyDown(state_, *this, input.KeyCode, input.ShiftMask);
        if (input.MarkDigit != 0) tools_.ToggleMark(input.MarkDigit);
        if (charCode != 0) tools_.KeyPress(charCode);
      },
      // Shift, Ctrl and Alt alone are the start of a key, such as the hint's own Ctrl+H.
      IsModifierKey(event->key()));
  // A swallowed character never reaches the focused control; nor does a mark key.
  return input.MarkDigit != 0 || (input.CharCode != 0 && charCode == 0);
}

void Display::NewPuzzle() {
  if (!inputOpen_) return;
  RunHandler([this] { DealAsOneStep(); });
}

void Display::ChooseClues(int clues) {
  if (!inputOpen_) return;
  fileMenu_->CheckOnly(clues);
  RunHandler([this] { DealAsOneStep(); });
}

// The specified deal, as one undoable step, with the game's time starting again.
void Display::DealAsOneStep() {
  const ClueIndexTable* index = IndexToDealFrom();
  if (index == nullptr) return;
  tools_.Deal([this, index] {
    hints_->SetUsed(0);
    DealNewPuzzle(state_, *this, *this, random_, clock_, *index);
    StartGameTime();
  });
}

const ClueIndexTable* Display::IndexToDealFrom() {
  const Level level = levelMenu_->Checked();
  if (level == Level::Ungraded) return &state_.ClueIndex;
  const int clues = CheckedClues();
  const ClueIndexTable& index = libraryLevels_.IndexOf(level, clues);
  if (index(clues, 0) > 0) return &index;
  TellNoPuzzleOfLevel(
      this, level, clues,
      libraryLevels_.GivensWith(level, kFewestDifficultyGivens, kMostDifficultyGivens));
  return nullptr;
}

void Display::FollowLevel() {
  if (levelPending_ || state_.Given == levelGraded_) return;
  levelPending_ = true;
  QTimer::singleShot(0, this, [this] {
    levelPending_ = false;
    levelGraded_ = state_.Given;
    const bool anyGiven = std::any_of(state_.Given.begin(), state_.Given.end(), [](const auto& c) {
      return std::any_of(c.begin(), c.end(), [](std::int32_t d) { return d != 0; });
    });
    levelLabel_->ShowLevel(anyGiven ? GradePuzzle(state_.Given, state_.Solution).Level
                                    : Level::Ungraded);
  });
}

void Display::PressContinue() {
  nag_->hide();
  nag_->setEnabled(false);
  FocusMyFocus();
}

void Display::PressDigitButton(int index) {
  if (!inputOpen_) return;
  RunHandler([this, index] { tools_.DigitButton(*this, index); });
}

void Display::Undo() {
  if (!inputOpen_) return;
  RunHandler([this] { tools_.Undo(); });
}

void Display::Redo() {
  if (!inputOpen_) return;
  RunHandler([this] { tools_.Redo(); });
}

void Display::Hint() {
  if (!inputOpen_) return;
  RunHandler(
      [this] {
        const int used = hints_->Used();
        hints_->Press();
        if (hints_->Used() != used) tools_.NoteUnrecordedChange();
      },
      /*keepsHint=*/true);
}

void Display::BackToLastRightBoard() {
  if (!inputOpen_) return;
  RunHandler([this] {
    if (const auto right = LastRightBoard(tools_.History(), CurrentGame())) tools_.PutGame(*right);
  });
}

void Display::FillPencilMarks() {
  if (!inputOpen_) return;
  RunHandler([this] {
    if (!state_.Playing) return;
    GameSnapshot game = CurrentGame();
    const MarkGrid candidates = AllCandidates(state_.Given, state_.Entry);
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state_.Entry[x][y] == 0) game.Marks[x][y] = candidates[x][y];
      }
    }
    if (game.Marks != state_.Marks) tools_.PutGame(game);
  });
}

void Display::ClickBoard(const BoardClick& click) {
  if (!inputOpen_) return;
  RunHandler([this, &click] {
    MouseDown(state_, *this, click.Button, click.ShiftMask, click.X, click.Y);
  });
}

void Display::StartGameTime() { gameTime_->Restart(state_.Playing); }

void Display::RestoreGameTime(std::int64_t elapsedSeconds) {
  gameTime_->Restore(elapsedSeconds, state_.Playing);
}

bool Display::PrintGameTo(QPagedPaintDevice& device, PrintContent content) {
  return printing_.PrintGameTo(device, content);
}

bool Display::PrintSheetTo(QPagedPaintDevice& device, const SheetChoice& choice) {
  return printing_.PrintSheetTo(device, choice);
}

}  // namespace gridon
