// The game's one window: its controls, start-up, the close protocol and the input plumbing.
#include "ui/Display.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QString>
#include <algorithm>
#include <utility>

#include "core/Geometry.h"
#include "core/ProgramInfo.h"
#include "deal/Deal.h"
#include "generator/PuzzleSetWriter.h"
#include "library/LibraryLoader.h"
#include "ui/KeyInput.h"
#include "ui/Play.h"
#include "ui/WindowIcon.h"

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

  // Created first, so the digit buttons and the panel stack in front of it.
  myFocus_ = new QLineEdit(QStringLiteral("Text1"), view_);
  myFocus_->setObjectName(QStringLiteral("MyFocus"));
  myFocus_->setGeometry(408, 32, 25, 25);

  digitButtons_ = CreateDigitButtons(view_);
  for (int k = 0; k < 10; ++k) {
    connect(digitButtons_[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
            [this, k] { PressDigitButton(k); });
  }

  nag_ = new NoticePanel(view_);
  connect(nag_->Continue(), &QPushButton::clicked, this, [this] { PressContinue(); });

  BuildMenus();
  qApp->installEventFilter(this);
  // The fixed size is settled before the window exists on screen, so showing it changes no size
  // limits: a platform without size hints (the offscreen one) warns at every such change.
  ensurePolished();
  layout()->activate();
}

Display::~Display() { qApp->removeEventFilter(this); }

void Display::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("File"));
  new_ = file->addAction(QStringLiteral("New Puzzle"));
  new_->setObjectName(QStringLiteral("New"));
  new_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(new_, &QAction::triggered, this, [this] { NewPuzzle(); });

  QMenu* difficulty = file->addMenu(QStringLiteral("Difficulty"));
  difficulty->setObjectName(QStringLiteral("NC"));
  for (int clues = kFewestDifficultyGivens; clues <= kMostDifficultyGivens; ++clues) {
    QAction* item = difficulty->addAction(QStringLiteral("%1 Clues").arg(clues));
    item->setObjectName(QStringLiteral("NewClues%1").arg(clues));
    item->setCheckable(true);
    item->setChecked(clues == kMostDifficultyGivens);
    connect(item, &QAction::triggered, this, [this, clues] { ChooseClues(clues); });
    newClues_[static_cast<std::size_t>(clues - kFewestDifficultyGivens)] = item;
  }
  // Greyed out until there is a library to deal from.
  new_->setEnabled(false);
  for (QAction* item : newClues_) item->setEnabled(false);

  // The same close as the window's close button: during start-up it is cancelled and recorded.
  file->addSeparator();
  QAction* quit = file->addAction(QStringLiteral("&Quit"));
  quit->setObjectName(QStringLiteral("Quit"));
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quit->setMenuRole(QAction::QuitRole);
  connect(quit, &QAction::triggered, this, [this] { close(); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help"));
  QAction* about = help->addAction(QStringLiteral("&About Gridon"));
  about->setObjectName(QStringLiteral("About"));
  about->setMenuRole(QAction::AboutRole);
  connect(about, &QAction::triggered, this, [this] { ShowAbout(); });
}

// Modeless, without an event loop of its own: a menu command may come while start-up, the
// puzzle-set writer or a drawing lets events run, and they must go on; and a box that blocked
// the window would have the window system's close requests dropped before the close protocol
// sees them.
void Display::ShowAbout() {
  // Nothing blocks the menu while a box is open: asked for again, it comes to the front.
  if (auto* open = findChild<QMessageBox*>(QStringLiteral("AboutBox"))) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("About Gridon"),
                              QStringLiteral("<p><b>Gridon %1</b></p><p>%2.</p>"
                                             "<p>Released under the MIT licence.</p>")
                                  .arg(QString::fromUtf8(kVersion).toHtmlEscaped(),
                                       QString::fromUtf8(kDescription).toHtmlEscaped()),
                              QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("AboutBox"));
  box->setTextFormat(Qt::RichText);
  box->setIconPixmap(windowIcon().pixmap(64, 64));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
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
  DealNewPuzzle(state_, *this, *this, random_, clock_);  // 15
  SetTitle(kGameTitle);                                  // 16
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
  new_->setEnabled(true);
  for (QAction* item : newClues_) item->setEnabled(true);
}

void Display::ClearSurface() {
  surface_.Clear();
  ShowDrawing();
}

void Display::DrawGrid() {
  renderer_.DrawGrid();
  ShowDrawing();
  LetEventsRun();
}

void Display::DrawCell() {
  renderer_.DrawCell();
  ShowDrawing();
}

void Display::DrawCursor() {
  renderer_.DrawCursor();
  ShowDrawing();
  LetEventsRun();
}

void Display::DrawCellMarked() {
  renderer_.DrawCellMarked();
  ShowDrawing();
}

void Display::ShowSuccess() {
  renderer_.ShowSuccess();
  ShowDrawing();
}

// The view repaints from the surface the next time events run.
void Display::ShowDrawing() { view_->update(); }

// Handlers run inside this call as they are written to, one inside another up to a fixed depth;
// past it the call lets nothing run, and the backlog runs at the outer levels in its order.
void Display::LetEventsRun() {
  eventRun_.Run([] { QCoreApplication::processEvents(); });
}

template <typename Handler>
void Display::RunHandler(Handler handler) {
  ++handlersRunning_;
  deepestHandlerNesting_ = std::max(deepestHandlerNesting_, handlersRunning_);
  struct Leave {
    int& running;
    ~Leave() { --running; }
  } leave{handlersRunning_};
  handler();
}

void Display::SetTitle(const std::string& title) { setWindowTitle(FromStd(title)); }

bool Display::IsNewCluesChecked(int clues) const {
  if (clues < kFewestDifficultyGivens || clues > kMostDifficultyGivens) return false;
  return newClues_[static_cast<std::size_t>(clues - kFewestDifficultyGivens)]->isChecked();
}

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

void Display::closeEvent(QCloseEvent* event) {
  if (!state_.QuitFlag) {
    // During start-up: recorded, and the index build ends the program.
    state_.QuitFlag = true;
    event->ignore();
    return;
  }
  closed_ = true;
  event->accept();
}

bool Display::eventFilter(QObject* watched, QEvent* event) {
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

bool Display::PreviewKey(QKeyEvent* event) {
  if (!inputOpen_) return false;
  const KeyInput input = TranslateKey(event->key(), event->modifiers(), event->text());
  int charCode = input.CharCode;
  RunHandler([&] {
    KeyDown(state_, *this, input.KeyCode, input.ShiftMask);
    if (charCode != 0) KeyPress(state_, *this, charCode);
  });
  // A swallowed character never reaches the focused control.
  return input.CharCode != 0 && charCode == 0;
}

void Display::NewPuzzle() {
  if (!inputOpen_) return;
  RunHandler([this] { DealNewPuzzle(state_, *this, *this, random_, clock_); });
}

void Display::ChooseClues(int clues) {
  if (!inputOpen_) return;
  for (int c = kFewestDifficultyGivens; c <= kMostDifficultyGivens; ++c) {
    newClues_[static_cast<std::size_t>(c - kFewestDifficultyGivens)]->setChecked(c == clues);
  }
  RunHandler([this] { DealNewPuzzle(state_, *this, *this, random_, clock_); });
}

void Display::PressContinue() {
  nag_->hide();
  nag_->setEnabled(false);
  FocusMyFocus();
}

void Display::PressDigitButton(int index) {
  if (!inputOpen_) return;
  RunHandler([this, index] { DigitButtonClick(state_, *this, *this, index); });
}

void Display::ClickBoard(const BoardClick& click) {
  if (!inputOpen_) return;
  RunHandler([this, &click] {
    MouseDown(state_, *this, click.Button, click.ShiftMask, click.X, click.Y);
  });
}

}  // namespace gridon
