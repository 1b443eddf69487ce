// The game's one window: its controls, start-up, the close protocol and the input plumbing.
#include "window/Display.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "board/Play.h"
#include "core/ConsoleLines.h"
#include "core/Geometry.h"
#include "deal/Deal.h"
#include "generator/PuzzleSetWriter.h"
#include "library/LibraryLoader.h"
#include "player/CandidateMarks.h"
#include "player/GameOnBoard.h"
#include "player/PuzzleEntry.h"
#include "player/RightBoard.h"
#include "player/StatisticsFile.h"
#include "solver/Grading.h"
#include "solver/Levels.h"
#include "window/FileMenu.h"
#include "window/FocusReturn.h"
#include "window/HelpMenu.h"
#include "window/KeyInput.h"
#include "window/LevelMessage.h"
#include "window/PuzzleClipboard.h"
#include "window/StillCaret.h"
#include "window/WindowIcon.h"
#include "window/ZoomedControls.h"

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
  announcer_ = new Announcer(view_);
  boardTable_ = new BoardTable(narration_, *announcer_, view_);
  narration_.SetListener(boardTable_);

  // Created before the buttons and the panel, so they stack in front of it.
  myFocus_ = new FocusHolder(view_);
  myFocus_->setGeometry(408, 32, 25, 25);
  new StillCaret(*myFocus_);

  digitButtons_ = CreateDigitButtons(view_);
  for (int k = 0; k < 10; ++k) {
    connect(digitButtons_[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
            [this, k] { PressDigitButton(k); });
  }

  nag_ = new NoticePanel(view_);
  connect(nag_->Continue(), &QPushButton::clicked, this, [this] { PressContinue(); });

  // Before the pause cover, which must hide a showing hint too.
  hints_ = std::make_unique<HintController>(
      state_, view_, nag_, *announcer_,
      [this](int x, int y, int digit) { tools_.PlaceDigit(x, y, digit); });

  pauseCover_ = new PauseCover(view_);
  pauseCover_->OnClick = [this] { Resume(); };

  BuildMenus();
  printing_.DealByLevel(libraryLevels_, [this] { return levelMenu_->Checked(); });
  new FocusReturn(*this, [this] { FocusMyFocus(); });
  gameTime_ = std::make_unique<WindowClock>(clock_, *this, *nag_);
  saveStatus_ = new SaveStatus(*menuBar());
  gameLevel_ = std::make_unique<GameLevel>(state_, *new LevelLabel(menuBar()), *announcer_,
                                           [this] { return IsNagVisible(); });
  gameTime_->AddCover(*pauseCover_);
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
                            .ResumeLastGame = [this] { ResumeKeptGame(0); },
                            .ResumeKeptGame = [this](std::size_t index) { ResumeKeptGame(index); },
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
  entryItems_ = AddPuzzleEntryItems(
      *fileMenu_, [this] { EnterPuzzle(); }, [this] { StartPuzzle(); });
  AddStatisticsItem(*fileMenu_, [this] { ShowStatistics(this, solvedGames_.Games()); });

  editMenu_ = new EditMenu({.Undo = [this] { Undo(); },
                            .Redo = [this] { Redo(); },
                            .SetPencilMode =
                                [this](bool on) {
                                  tools_.SetPencilMode(on);
                                  RefreshAccents();
                                },
                            .CopyPuzzle = [this] { CopyPuzzle(); },
                            .PastePuzzle = [this] { PastePuzzle(); },
                            .Hint = [this] { Hint(); },
                            .BackToLastRightBoard = [this] { BackToLastRightBoard(); },
                            .FillPencilMarks = [this] { FillPencilMarks(); }},
                           menuBar());
  menuBar()->addMenu(editMenu_);

  removeMarksItem_ = AddRemoveMarksItem(*editMenu_, options_.RemoveMarksOnEntry, [this](bool on) {
    options_.RemoveMarksOnEntry = on;
    OptionsChanged();
  });

  // Show Clock lasts for this run only, like the checked Difficulty; the rest is remembered.
  viewMenu_ =
      new ViewMenu({.ShowClock = [this](bool shown) { gameTime_->Label().setVisible(shown); },
                    .Zoom =
                        [this](int percent) {
                          options_.ZoomPercent = percent;
                          ApplyZoom();
                          OptionsChanged();
                        },
                    .ShowClashes =
                        [this](bool on) {
                          options_.ShowClashes = on;
                          OptionsChanged();
                        },
                    .HighlightMatching =
                        [this](bool on) {
                          options_.HighlightMatching = on;
                          OptionsChanged();
                        },
                    .Pause = [this] { TogglePause(); }},
                   options_, menuBar());
  menuBar()->addMenu(viewMenu_);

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
  // The window may have been active from the start: the notice is read once it is complete.
  if (result.Outcome == LoadOutcome::Running && isActiveWindow() && myFocus_->hasFocus()) {
    ReadNoticeAloud();
  }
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
  // A zoom kept from the last run, before anything is painted.
  if (options_.ZoomPercent != 100) ApplyZoom();
  LetEventsRun();           // 7
  SetTitle(kLoadingTitle);  // 8
  LetEventsRun();           // 9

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
  const ClueIndexTable* byLevel = CheckedLevelIndex();
  if (byLevel == nullptr || byLevel == &state_.ClueIndex) {
    DealNewPuzzle(state_, *this, *this, random_, clock_);
  } else {
    DealNewPuzzle(state_, *this, *this, random_, clock_, *byLevel);
  }
  StartGameTime();
  SetTitle(kGameTitle);  // 16
  LookForSavedGame();
  gameLevel_->Follow();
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
  viewMenu_->OpenInput();
  entryItems_.Enter->setEnabled(true);
  UpdateEditMenu();
}

void Display::UpdateEditMenu() {
  entryItems_.Start->setEnabled(inputOpen_ && IsEnteringPuzzle(state_));
  editMenu_->FollowHistory(inputOpen_ && tools_.CanUndo(), inputOpen_ && tools_.CanRedo());
  keeper_.FollowChanges();
  FollowKeptGames();
}

void Display::ClearSurface() {
  surface_.Clear();
  ShowDrawing();
}

// Each drawing is told to the narration before events may run, so a handler that runs nested
// inside a drawing finds the screen reader's board as the screen shows it.
void Display::DrawGrid() {
  renderer_.DrawGrid();
  accents_.GridDrawn();
  ShowDrawing();
  narration_.GridDrawn();
  LetEventsRun();
}

void Display::DrawCell() {
  renderer_.DrawCell();
  accents_.CellDrawn();
  ShowDrawing();
  narration_.CellDrawn();
}

void Display::DrawCursor() {
  renderer_.DrawCursor();
  accents_.CursorDrawn();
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
  CountSolvedGame();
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
  // Whatever the player does next, the board is in sight for it.
  Resume();
  if (!keepsHint) hints_->Leave();
  ++handlersRunning_;
  deepestHandlerNesting_ = std::max(deepestHandlerNesting_, handlersRunning_);
  struct Leave {
    int& running;
    ~Leave() { --running; }
  } leave{handlersRunning_};
  handler();
  RefreshAccents();
  UpdateEditMenu();
  gameLevel_->Follow();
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
  restoringGame_ = true;
  hints_->SetUsed(game.HintsUsed);
  PutGameOnBoard(state_, *this, game);
  restoringGame_ = false;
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

void Display::RememberOptionsIn(std::filesystem::path folder) {
  optionsFolder_ = std::move(folder);
  options_ = ReadComfortOptions(optionsFolder_);
  FollowOptions();
  viewMenu_->ShowOptions(options_);
  const QSignalBlocker quiet(removeMarksItem_);
  removeMarksItem_->setChecked(options_.RemoveMarksOnEntry);
}

void Display::EnterPuzzle() {
  if (!inputOpen_) return;
  RunHandler([this] { tools_.PutGame(EmptyEntryBoard()); });
}

void Display::StartPuzzle() {
  if (!inputOpen_ || !IsEnteringPuzzle(state_)) return;
  const PuzzleTextRead read = CheckEnteredPuzzle(state_);
  if (read.Fault != PuzzleTextFault::None) {
    SayPuzzleCannotStart(this, read.Message);
    return;
  }
  PlayPuzzle(read.Given, read.Solution);
}

bool Display::RefusesEntryDigit(int digit) const {
  return !tools_.PencilMode() && FillsLastCellOfEntry(state_, digit);
}

void Display::TogglePause() {
  if (IsPaused()) {
    Resume();
  } else if (inputOpen_) {
    pauseCover_->Cover();
  }
}

void Display::Resume() {
  if (IsPaused()) pauseCover_->hide();
}

bool Display::IsPaused() const { return !pauseCover_->isHidden(); }

void Display::OptionsChanged() {
  if (!optionsFolder_.empty()) WriteComfortOptions(optionsFolder_, options_);
  FollowOptions();
  RefreshAccents();
}

void Display::FollowOptions() {
  accents_.Look().ShowClashes = options_.ShowClashes;
  accents_.Look().HighlightMatching = options_.HighlightMatching;
  tools_.SetRemoveMarksOnEntry(options_.RemoveMarksOnEntry);
}

void Display::RefreshAccents() {
  accents_.Look().PencilMode = tools_.PencilMode();
  // Only a board in play: a verdict's board stays as drawn, crosses and banner included; and
  // only outside every handler, where the cursor fields name the player's cursor.
  if (!inputOpen_ || !state_.Playing || handlersRunning_ > 1) return;
  if (accents_.Refresh()) ShowDrawing();
}

void Display::ApplyZoom() {
  const double zoom = options_.ZoomPercent / 100.0;
  view_->SetZoom(zoom);
  ZoomControls(*view_, zoom);
  layout()->activate();
}

void Display::KeepGamesIn(std::filesystem::path folder) {
  if (const auto error = solvedGames_.KeepIn(folder / kStatisticsFileName)) ReportError(*error);
  levelMenu_->RememberIn(folder);
  keeper_.KeepGamesIn(std::move(folder));
}

void Display::CountSolvedGame() {
  // A whole game put back on the board was counted when its verdict was reached.
  if (restoringGame_) return;
  const auto error = solvedGames_.Count(state_.Given, state_.Solution,
                                        gameTime_->Time().ElapsedSeconds(), hints_->Used());
  if (error) ReportError(*error);
}

std::filesystem::path Display::SavedGamePath() const { return keeper_.SavedGamePath(); }

void Display::QuitOnSignal() {
  const bool started = state_.QuitFlag;
  close();
  // Whatever event loop runs (a dialog's included) ends, and so does the program's.
  if (started) QCoreApplication::exit(0);
}

void Display::LookForSavedGame() {
  keeper_.OpenKeptGames();
  FollowKeptGames();
}

void Display::FollowKeptGames() {
  const auto onBoard = keeper_.FileOnBoard();
  if (!onBoard) keptGameResumed_ = false;
  const KeptGamesOffer offer =
      OfferKeptGames(keeper_.Games(), onBoard, inputOpen_, keptGameResumed_);
  std::vector<RecentGameItem> items;
  for (const KeptGameItem& item : offer.Items) items.push_back({FromStd(item.Name), item.Enabled});
  fileMenu_->ShowRecentGames(items);
  fileMenu_->EnableResume(offer.ResumeEnabled);
  nag_->SayKeptGames(offer.Note);
}

void Display::ResumeKeptGame(std::size_t index) {
  if (!inputOpen_ || index >= keeper_.Games().size()) return;
  // A copy: saves made while the game is drawn reorder the list.
  const KeptGame kept = keeper_.Games()[index];
  if (keeper_.FileOnBoard() == kept.File) return;
  GameLeaves();
  RunHandler([this, &kept] {
    if (!tools_.PutGame(kept.Saved.Game)) return;
    keeper_.Resumed(kept.File);
    keptGameResumed_ = true;
    const int difficulty = kept.Saved.Difficulty;
    if (difficulty >= kFewestDifficultyGivens && difficulty <= kMostDifficultyGivens) {
      fileMenu_->CheckOnly(difficulty);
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
  GameLeaves();
  bool dealt = false;
  RunHandler([&] {
    dealt = tools_.PutGame(FreshGame(given, solution));
    if (dealt) keeper_.NewDeal();
  });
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
    // After the board's focus, which would cut it short.
    if (isActiveWindow()) ReadNoticeAloud();
  }
  if (event->type() == QEvent::KeyPress && IsPaused() && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    // Any key resumes, and does nothing else: the board it would act on was out of sight. A
    // modifier alone is no key yet.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
        key == Qt::Key_Meta || key == Qt::Key_AltGr) {
      return false;
    }
    Resume();
    return true;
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
  if (RefusesEntryDigit(input.CharCode - '0')) return true;
  int charCode = input.CharCode;
  if (input.MarkDigit != 0 || (input.CharCode >= '0' && input.CharCode <= '9')) {
    narration_.CellInputAsked();
  }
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
  GameLeaves();
  RunHandler([this] { DealAsOneStep(); });
}

void Display::ChooseClues(int clues) {
  if (!inputOpen_) return;
  GameLeaves();
  fileMenu_->CheckOnly(clues);
  RunHandler([this] { DealAsOneStep(); });
}

// The game's own deal, as one undoable step, with the game's time starting again.
void Display::DealAsOneStep() {
  const ClueIndexTable* index = IndexToDealFrom();
  if (index == nullptr) return;
  tools_.Deal([this, index] {
    hints_->SetUsed(0);
    DealNewPuzzle(state_, *this, *this, random_, clock_, *index);
    StartGameTime();
    keeper_.NewDeal();
  });
}

void Display::ReadNoticeAloud() {
  // Only once start-up has dealt: the notice may still change to tell of a kept game.
  if (noticeRead_ || loading_ || !IsNagVisible() || !QAccessible::isActive()) return;
  noticeRead_ = true;
  // Queued: Qt tells of the active window and its focus first, and the notice follows them.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (IsNagVisible()) announcer_->Say(nag_->SpokenText());
      },
      Qt::QueuedConnection);
}

const ClueIndexTable* Display::CheckedLevelIndex() {
  const Level level = levelMenu_->Checked();
  if (level == Level::Ungraded) return &state_.ClueIndex;
  const int clues = CheckedClues();
  const ClueIndexTable& index = libraryLevels_.IndexOf(level, clues);
  return index(clues, 0) > 0 ? &index : nullptr;
}

const ClueIndexTable* Display::IndexToDealFrom() {
  const ClueIndexTable* index = CheckedLevelIndex();
  if (index != nullptr) return index;
  const Level level = levelMenu_->Checked();
  TellNoPuzzleOfLevel(
      this, level, CheckedClues(),
      libraryLevels_.GivensWith(level, kFewestDifficultyGivens, kMostDifficultyGivens));
  return nullptr;
}

void Display::PressContinue() {
  nag_->hide();
  nag_->setEnabled(false);
  FocusMyFocus();
}

void Display::PressDigitButton(int index) {
  if (!inputOpen_) return;
  if (!IsNagVisible() && RefusesEntryDigit(index)) {
    FocusMyFocus();
    return;
  }
  if (!IsNagVisible()) narration_.CellInputAsked();
  RunHandler([this, index] { tools_.DigitButton(*this, index); });
}

void Display::Undo() {
  if (!inputOpen_) return;
  RunHandler([this] { TakeStep(tools_.History().NextUndo(), [this] { tools_.Undo(); }); });
}

void Display::Redo() {
  if (!inputOpen_) return;
  RunHandler([this] { TakeStep(tools_.History().NextRedo(), [this] { tools_.Redo(); }); });
}

template <typename Take>
void Display::TakeStep(const UndoStep* step, Take take) {
  if (step == nullptr || step->Game != nullptr || state_.Playing) {
    take();
    return;
  }
  // Copied: taking the step may drop it from the history.
  const int x = step->Cell.X;
  const int y = step->Cell.Y;
  const CellLook before = LookOf(state_, x, y, false);
  take();
  narration_.CellRestoredAfterVerdict(x, y, before);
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
    if (const auto filled = WithEveryCandidateMarked(CurrentGame())) tools_.PutGame(*filled);
  });
}

void Display::ClickBoard(const BoardClick& click) {
  // A click on the board brings the keyboard back to it, wherever the focus had gone.
  FocusMyFocus();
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
