// The game's one window: its controls, start-up, the close protocol and the input plumbing.
#include "window/Display.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "board/Play.h"
#include "core/ConsoleLines.h"
#include "player/KeptGamesOffer.h"
#include "player/PuzzleEntry.h"
#include "player/StatisticsFile.h"
#include "window/QtText.h"
#include "window/access/FocusReturn.h"
#include "window/access/StatusMirror.h"
#include "window/access/StillCaret.h"
#include "window/input/PuzzleClipboard.h"
#include "window/menus/LevelMessage.h"
#include "window/startup/WindowIcon.h"

namespace gridon {
namespace {

// The board's accessible table lies under every control; it paints nothing.
BoardTable* NewBoardTable(BoardNarration& narration, Announcer& announcer, QWidget& under) {
  InstallBoardAccessibility();
  auto* table = new BoardTable(narration, announcer, under.parentWidget());
  table->stackUnder(&under);
  narration.SetListener(table);
  return table;
}

}  // namespace

Display::Display(const Clock& clock, std::filesystem::path programDir, StartupMode mode)
    : clock_(clock),
      programDir_(std::move(programDir)),
      mode_(mode),
      frame_(new BoardFrame(this)),
      view_(new BoardView(surface_, frame_)),
      announcer_(new Announcer(view_)),
      myFocus_(new FocusHolder(view_)),
      digitButtons_(CreateDigitButtons(view_)),
      nag_(new NoticePanel(view_)),
      boardTable_(NewBoardTable(session_.Board().Narration(), *announcer_, *myFocus_)),
      // Before the pause cover, which must hide a showing hint too.
      hints_(
          session_.State(), view_, nag_, *announcer_,
          [&tools = session_.Tools()](int x, int y, int digit) { tools.PlaceDigit(x, y, digit); },
          [&session = session_](const std::vector<MarkChange>& changes) {
            session.ApplyHintMarks(changes);
          }),
      pauseCover_(new PauseCover(view_, *announcer_)),
      menus_(BuildMenus()),
      gameTime_(session_.Time(), *this, *nag_),
      levelLabel_(new LevelLabel(menuBar())),
      saveStatus_(new SaveStatus(*menuBar(), *levelLabel_)),
      gameLevel_(session_.State(), *levelLabel_, *announcer_,
                 [&services = services_] { return services.IsNagVisible(); }),
      comfort_(settings_, session_.Board().Accents(), session_.Tools(), *this, *frame_, *view_,
               *saveStatus_),
      printing_(this, session_.State(), clock_,
                [file = menus_.File] { return file->CheckedClues(); }),
      keeper_(
          this, session_.Tools(), session_,
          {// A puzzle being entered is no game to keep: the last one stays kept.
           .InputOpen = [&open = inputOpen_,
                         &state = session_.State()] { return open && !IsEnteringPuzzle(state); },
           .HandlerRunning = [&running = handlersRunning_] { return running > 0; },
           .CheckedClues = [file = menus_.File] { return file->CheckedClues(); },
           .SaveFault = [status =
                             saveStatus_](const std::string& reason) { status->ShowFault(reason); },
           .KeptGamesChanged = [this] { FollowKeptGames(); },
           .NoticeUp = [&services = services_] { return services.IsNagVisible(); }}) {
  setObjectName(QStringLiteral("Display"));
  setWindowTitle(QString::fromUtf8(kGameTitle));
  // Title, system menu, minimise and close, no maximise button; the edges drag to scale the
  // board (the board's frame holds the limits).
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(WindowIcon());
  view_->setObjectName(QStringLiteral("DrawingArea"));
  view_->OnClick = [this](const BoardClick& click) { ClickBoard(click); };
  frame_->Hold(*view_);
  frame_->OnScale = [this](int eighths) { FollowScale(eighths); };
  setCentralWidget(frame_);

  myFocus_->setGeometry(408, 32, 25, 25);
  new StillCaret(*myFocus_);
  for (int k = 0; k < 10; ++k) {
    connect(digitButtons_[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
            [this, k] { PressDigitButton(k); });
  }
  connect(nag_->Continue(), &QPushButton::clicked, this, [this] { PressContinue(); });
  pauseCover_->OnClick = [cover = pauseCover_] { cover->Resume(); };
  printing_.DealByLevel([level = menus_.Level] { return level->Checked(); });
  new FocusReturn(*this, [this] { FocusMyFocus(); });
  gameTime_.AddCover(*pauseCover_);
  InstallStatusMirrorAccessibility();
  new StatusMirror(gameLevel_.Label(), view_);
  new StatusMirror(gameTime_.Label(), view_);
  qApp->installEventFilter(this);
  services_.ShowStatisticsFaultsWith(
      [status = saveStatus_](const std::string& reason) { status->ShowFault(reason); });
  // The fixed size is settled before the window exists on screen, so showing it changes no size
  // limits: a platform without size hints (the offscreen one) warns at every such change.
  ensurePolished();
  layout()->activate();
}

Display::~Display() {
  qApp->removeEventFilter(this);
  session_.Board().Narration().SetListener(nullptr);
}

void Display::UpdateEditMenu() {
  const PlayerTools& tools = session_.Tools();
  menus_.Entry.Start->setEnabled(inputOpen_ && IsEnteringPuzzle(session_.State()));
  menus_.Edit->FollowHistory(inputOpen_ && tools.CanUndo(), inputOpen_ && tools.CanRedo());
  menus_.Edit->FollowEntry(inputOpen_, IsEnteringPuzzle(session_.State()));
  keeper_.FollowChanges();
  FollowKeptGames();
}

void Display::RunHandler(const std::function<void()>& handler, bool keepsHint) {
  // Whatever the player does next, the board is in sight for it.
  pauseCover_->Resume();
  if (!keepsHint) hints_.Leave();
  ++handlersRunning_;
  deepestHandlerNesting_ = std::max(deepestHandlerNesting_, handlersRunning_);
  struct Leave {
    int& running;
    ~Leave() { --running; }
  } leave{handlersRunning_};
  handler();
  RefreshAccents();
  UpdateEditMenu();
  gameLevel_.Follow();
  // The verdict closes play and stops the time; it is read after every handler, which is where
  // play can close.
  gameTime_.FollowPlay(session_.State().Playing);
}

void Display::RunGameStep(const std::function<void()>& step) {
  if (inputOpen_) RunHandler(step);
}

void Display::RestoreGame(const GameSnapshot& game) {
  session_.RestoreGame(game);
  gameTime_.FollowSight();
}

void Display::RestoreGameTime(std::int64_t elapsedSeconds) {
  session_.Time().Restore(elapsedSeconds, session_.State().Playing);
  gameTime_.FollowSight();
}

void Display::closeEvent(QCloseEvent* event) {
  GameState& state = session_.State();
  if (!state.QuitFlag) {
    // During start-up: recorded, and the index build ends the program.
    state.QuitFlag = true;
    event->ignore();
    return;
  }
  services_.MarkClosed();
  keeper_.SaveAtClose();
  event->accept();
}

void Display::RememberOptionsIn(std::filesystem::path folder) {
  comfort_.RememberIn(std::move(folder));
  menus_.View->ShowOptions(comfort_.Options());
  const QSignalBlocker quiet(menus_.RemoveMarks);
  menus_.RemoveMarks->setChecked(comfort_.Options().RemoveMarksOnEntry);
}

void Display::KeepGamesIn(std::filesystem::path folder) {
  if (const auto error = session_.KeepSolvedGamesIn(folder / kStatisticsFileName)) {
    ReportError(*error);
  }
  settings_.KeepLevelIn(folder);
  menus_.Level->Check(settings_.ChosenLevel());
  FollowChoice();
  keeper_.KeepGamesIn(std::move(folder));
}

void Display::StartPuzzle() {
  if (!inputOpen_ || !IsEnteringPuzzle(session_.State())) return;
  PuzzleTextRead read;
  RunHandler([&] {
    read = session_.StartPuzzle();
    if (read.Fault == PuzzleTextFault::None) keeper_.NewDeal();
  });
  if (read.Fault != PuzzleTextFault::None) SayPuzzleCannotStart(this, read.Message);
}

void Display::RefreshAccents() {
  BoardAccents& accents = session_.Board().Accents();
  accents.Look().PencilMode = session_.Tools().PencilMode();
  // Only a board in play: a verdict's board stays as drawn, crosses and banner included; and
  // only outside every handler, where the cursor fields name the player's cursor.
  if (!inputOpen_ || !session_.State().Playing || handlersRunning_ > 1) return;
  if (accents.Refresh()) services_.ShowDrawing();
}

void Display::QuitOnSignal() {
  const bool started = session_.State().QuitFlag;
  close();
  // Whatever event loop runs (a dialog's included) ends, and so does the program's.
  if (started) QCoreApplication::exit(0);
}

void Display::FollowKeptGames() {
  const auto onBoard = keeper_.FileOnBoard();
  if (!onBoard) keptGameResumed_ = false;
  const KeptGamesOffer offer =
      OfferKeptGames(keeper_.Games(), onBoard, inputOpen_, keptGameResumed_);
  std::vector<RecentGameItem> items;
  for (std::size_t k = 0; k < offer.Items.size(); ++k) {
    // Named by level too, which the offer leaves to whoever can grade.
    const KeptGame& game = keeper_.Games()[k];
    const std::string name = KeptGameName(game, keptLevels_.Of(game.Saved.Game));
    items.push_back({FromStd(name), offer.Items[k].Enabled});
  }
  menus_.File->ShowRecentGames(items);
  menus_.File->EnableResume(offer.ResumeEnabled);
  resumeIndex_ = offer.ResumeIndex;
  nag_->SayKeptGames(offer.Note);
}

void Display::ResumeKeptGame(std::size_t index) {
  if (!inputOpen_ || index >= keeper_.Games().size()) return;
  // A copy: saves made while the game is drawn reorder the list.
  const KeptGame kept = keeper_.Games()[index];
  if (keeper_.FileOnBoard() == kept.File) return;
  GameLeaves();
  RunHandler([this, &kept] {
    if (!session_.Resume(kept.Saved.Game)) return;
    keeper_.Resumed(kept.File);
    keptGameResumed_ = true;
    const int difficulty = kept.Saved.Difficulty;
    if (difficulty >= kFewestDifficultyGivens && difficulty <= kMostDifficultyGivens) {
      menus_.File->CheckOnly(difficulty);
      FollowChoice();
    }
  });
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
    dealt = session_.PlayPuzzle(given, solution);
    if (dealt) keeper_.NewDeal();
  });
  return dealt;
}

bool Display::StartWithPuzzle(const DigitGrid& given, const DigitGrid& solution) {
  if (!inputOpen_) return false;
  bool dealt = false;
  RunHandler([&] {
    dealt = session_.ReplaceWithPuzzle(given, solution);
    if (dealt) keeper_.NewDeal();
  });
  return dealt;
}

void Display::FollowChoice() {
  session_.Choose({menus_.File->CheckedClues(), menus_.Level->Checked()});
}

void Display::NewPuzzle() {
  if (!inputOpen_) return;
  GameLeaves();
  RunHandler([this] { DealAsOneStep(); });
}

void Display::ChooseClues(int clues) {
  if (!inputOpen_) return;
  GameLeaves();
  menus_.File->CheckOnly(clues);
  RunHandler([this] { DealAsOneStep(); });
}

// The game's own deal, as one undoable step, with the game's time starting again.
void Display::DealAsOneStep() {
  FollowChoice();
  if (session_.Deal()) {
    keeper_.NewDeal();
    return;
  }
  const DealChoice& choice = session_.Choice();
  TellNoPuzzleOfLevel(this, choice.Level, choice.Clues, session_.GivensWithChosenLevel());
}

void Display::ReadNoticeAloud() {
  // Only once start-up has dealt: the notice may still change to tell of a kept game.
  if (noticeRead_ || services_.Loading() || !IsNagVisible() || !QAccessible::isActive()) return;
  noticeRead_ = true;
  // Queued: Qt tells of the active window and its focus first, and the notice follows them.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (IsNagVisible()) announcer_->Say(nag_->SpokenText());
      },
      Qt::QueuedConnection);
}

void Display::PressContinue() {
  const bool covered = IsNagVisible();
  nag_->hide();
  nag_->setEnabled(false);
  FocusMyFocus();
  if (!covered || !QAccessible::isActive()) return;
  // The focus stayed where it was under the notice, so nothing else tells where play begins.
  const BoardNarration& narration = session_.Board().Narration();
  QString words = narration.HasFocus()
                      ? FromStd(narration.CellName(narration.FocusX(), narration.FocusY()))
                      : QString();
  const QString level = gameLevel_.Spoken();
  if (!level.isEmpty()) words += (words.isEmpty() ? QString() : QStringLiteral(". ")) + level;
  announcer_->Say(words);
}

void Display::FollowScale(int eighths) {
  comfort_.DragTo(eighths);
  menus_.View->ShowOptions(comfort_.Options());
}

void Display::SayStatus() {
  QStringList parts;
  if (const QString level = gameLevel_.Spoken(); !level.isEmpty()) parts << level;
  parts << FromStd(FormatElapsed(session_.Time().ElapsedSeconds()));
  const int hints = session_.HintsUsed();
  parts << (hints == 1 ? QStringLiteral("1 hint") : QStringLiteral("%1 hints").arg(hints));
  announcer_->Say(parts.join(QStringLiteral(", ")));
}

void Display::PressDigitButton(int index) {
  if (!inputOpen_) return;
  if (!IsNagVisible() && session_.RefusesEntryDigit(index)) {
    FocusMyFocus();
    return;
  }
  if (!IsNagVisible()) session_.Board().Narration().CellInputAsked();
  RunHandler([this, index] { session_.Tools().DigitButton(session_.Host(), index); });
}

template <typename Take>
void Display::TakeStep(const UndoStep* step, Take take) {
  const GameState& state = session_.State();
  if (step == nullptr || step->Game != nullptr || state.Playing) {
    take();
    return;
  }
  // Copied: taking the step may drop it from the history.
  const int x = step->Cell.X;
  const int y = step->Cell.Y;
  const CellLook before = LookOf(state, x, y, false);
  take();
  session_.Board().Narration().CellRestoredAfterVerdict(x, y, before);
}

template <typename Next, typename Take>
void Display::StepThroughHistory(Next next, Take take) {
  const UndoStep* step = next();
  const bool wholeGame = step != nullptr && step->Game != nullptr;
  // A whole game leaves the board: saved as it left, so that it is found again by what it is.
  if (wholeGame && inputOpen_) GameLeaves();
  RunGameStep([this, next, take] { TakeStep(next(), take); });
  if (wholeGame) keeper_.GameRestored();
}

void Display::Undo() {
  StepThroughHistory([this] { return session_.Tools().History().NextUndo(); },
                     [this] { session_.Undo(); });
}

void Display::Redo() {
  StepThroughHistory([this] { return session_.Tools().History().NextRedo(); },
                     [this] { session_.Redo(); });
}

void Display::Hint() {
  if (!inputOpen_ || IsEnteringPuzzle(session_.State())) return;
  RunHandler(
      [this] {
        // Under the start-up notice a hint is only looked at: no play, and nothing to keep.
        if (hints_.Press() && !IsNagVisible()) session_.CountHint();
      },
      /*keepsHint=*/true);
}

void Display::ClickBoard(const BoardClick& click) {
  // A click on the board brings the keyboard back to it, wherever the focus had gone.
  FocusMyFocus();
  if (!inputOpen_) return;
  RunHandler([this, &click] {
    MouseDown(session_.State(), session_.Board(), click.Button, click.ShiftMask, click.X, click.Y);
  });
}

bool Display::PrintGameTo(QPagedPaintDevice& device, PrintContent content) {
  return printing_.PrintGameTo(device, content);
}

bool Display::PrintSheetTo(QPagedPaintDevice& device, const SheetChoice& choice) {
  return printing_.PrintSheetTo(device, choice);
}

}  // namespace gridon
