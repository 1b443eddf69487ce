// The game's one window, `Display`: menus, notice panel, digit buttons, start-up and closing.
#pragma once

#include <QMainWindow>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/BoardDrawing.h"
#include "core/Clock.h"
#include "core/GameHost.h"
#include "player/GameSession.h"
#include "player/KeptGameLevels.h"
#include "player/Settings.h"
#include "print/PrintCommands.h"
#include "window/ComfortControl.h"
#include "window/GameKeeper.h"
#include "window/WindowServices.h"
#include "window/access/BoardAccessible.h"
#include "window/access/FocusHolder.h"
#include "window/hints/HintController.h"
#include "window/input/BoundedEventRun.h"
#include "window/input/DigitColumn.h"
#include "window/menus/WindowMenus.h"
#include "window/startup/CommandLine.h"
#include "window/startup/LoadResult.h"
#include "window/status/GameLevel.h"
#include "window/status/LevelLabel.h"
#include "window/status/SaveStatus.h"
#include "window/status/WindowClock.h"
#include "window/view/BoardFrame.h"
#include "window/view/BoardView.h"
#include "window/view/ImageSurface.h"
#include "window/view/NoticePanel.h"
#include "window/view/PauseCover.h"

class QPagedPaintDevice;
class QCloseEvent;
class QKeyEvent;

namespace gridon {

// The window of the game in play, which a GameSession owns: widgets, input and drawing. Input
// reaches the play rules only once the library is indexed: before that (and while the puzzle-set
// writer's generator lets events run) menu commands, keys, board clicks and digit buttons are
// ignored, so nothing can change the board under a search or before there is a library. Closing
// follows QuitFlag: a close asked for before start-up has set it is cancelled and recorded;
// afterwards it ends the program. The drawing and host operations are the session's, under the
// names the play rules know them by.
class Display : public QMainWindow, public BoardDrawing, public GameHost, public GameHolder {
 public:
  // `programDir` holds the library files (the executable's folder in the real program).
  Display(const Clock& clock, std::filesystem::path programDir,
          StartupMode mode = StartupMode::Play);
  ~Display() override;

  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Start-up, once right after construction: the window shown, the library loaded and indexed,
  // the first puzzle dealt; in puzzle-set mode the puzzle set written instead.
  LoadResult Load();

  // Keeps the last games in `folder` between runs, each in a file of its own, with the solved
  // games and the checked level beside them. Set before Load; without it nothing is kept.
  void KeepGamesIn(std::filesystem::path folder);
  // Once the event loop has ended: a save the close put off is made now.
  void SaveBeforeExit() { keeper_.SaveBeforeExit(); }
  // Remembers the comfort options in `folder` between runs, starting with those kept there. Set
  // before Load; without it every option starts off and nothing is written.
  void RememberOptionsIn(std::filesystem::path folder);
  const ComfortOptions& Options() const { return comfort_.Options(); }
  const Statistics& SolvedGames() const { return session_.SolvedGames(); }
  // The file the game on the board is kept in; empty while it has none.
  std::filesystem::path SavedGamePath() const { return keeper_.SavedGamePath(); }
  // How long after the first unsaved change the game is saved (3 s); tests shorten it.
  void SetSaveDelay(std::chrono::milliseconds delay) { keeper_.SetSaveDelay(delay); }
  // A termination or hang-up arrived (a logout): the game is saved and the program quits, as a
  // close does, whatever dialog is open. During start-up it is a close request like any other.
  void QuitOnSignal();

  // Deals `given` as it stands, with `solution` its one solution, as one undoable step: the
  // paste and the command line's --puzzle. False when refused (a deal is being drawn).
  bool PlayPuzzle(const DigitGrid& given, const DigitGrid& solution);
  // The command line's --puzzle, right after start-up: it replaces the start-up deal the player
  // never saw, so undo has nothing to bring back.
  bool StartWithPuzzle(const DigitGrid& given, const DigitGrid& solution);

  bool WasClosed() const { return services_.Closed(); }
  // Once Load has returned: a note for standard error when the library could be played only as
  // read from "Puzzles.all", since "Puzzles.dat" could not be rebuilt; empty otherwise.
  const std::string& LoadWarning() const { return loadWarning_; }
  // The most input handlers that have been running at once, one inside another's drawing.
  int DeepestHandlerNesting() const { return deepestHandlerNesting_; }
  // Letting pending events run, nested up to a fixed depth. Tests may set another depth.
  BoundedEventRun& EventRun() { return eventRun_; }

  GameState& State() { return session_.State(); }
  const GameClock& GameTime() const { return session_.Time(); }
  // Brings back a game's time with the game itself, once the game's state is back.
  void RestoreGameTime(std::int64_t elapsedSeconds);

  // What the print dialogs do once accepted (see PrintCommands).
  bool PrintGameTo(QPagedPaintDevice& device, PrintContent content);
  bool PrintSheetTo(QPagedPaintDevice& device, const SheetChoice& choice);
  // In the screen's device pixels: one per window pixel on an unscaled screen.
  const QImage& SurfaceImage() const { return surface_.Image(); }

  void ClearSurface() override { session_.Board().ClearSurface(); }
  void DrawGrid() override { session_.Board().DrawGrid(); }
  void DrawCell() override { session_.Board().DrawCell(); }
  void DrawCursor() override { session_.Board().DrawCursor(); }
  void DrawCellMarked() override { session_.Board().DrawCellMarked(); }
  void ShowSuccess() override { session_.Board().ShowSuccess(); }
  void LetEventsRun() override { services_.LetEventsRun(); }

  void SetTitle(const std::string& title) override { services_.SetTitle(title); }
  bool IsNewCluesChecked(int clues) const override { return clues == session_.Choice().Clues; }
  bool IsNagVisible() const override { return services_.IsNagVisible(); }
  void FocusMyFocus() override { services_.FocusMyFocus(); }
  void EndProgram() override { session_.Host().EndProgram(); }

  GameSnapshot CurrentGame() override { return session_.CurrentGame(); }
  void RestoreGame(const GameSnapshot& game) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Key preview: every key typed in this window passes here before the focused control.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowMenus BuildMenus();
  LoadResult RunStartUp();
  LoadResult RunPuzzleSetWriter();
  void OpenInput();
  // Return, Enter, Escape and Space press Continue while the notice panel shows.
  bool PreviewKey(QKeyEvent* event);
  // The menus' choices, handed to the session before each deal.
  void FollowChoice();
  void NewPuzzle();
  void ChooseClues(int clues);
  void DealAsOneStep();
  void PressContinue();
  // The window was dragged to a size that fits the board at `eighths`.
  void FollowScale(int eighths);
  // "Level: Hard, 4:12, 2 hints": what the corner of the menu bar shows, for a screen reader.
  void SayStatus();
  // The first time the board has the focus in the active window with the notice over it, a
  // screen reader reads the notice.
  void ReadNoticeAloud();
  void PressDigitButton(int index);
  void ClickBoard(const BoardClick& click);
  // Takes an undo or redo `step` through `take`; a cell's step while a verdict stands is told to
  // the narration, which heard only a whole game drawn again.
  template <typename Take>
  void TakeStep(const UndoStep* step, Take take);
  // Undo or redo: `next` names the step the history would take, `take` takes it.
  template <typename Next, typename Take>
  void StepThroughHistory(Next next, Take take);
  void Undo();
  void Redo();
  void ResumeKeptGame(std::size_t index);
  void PastePuzzle();
  void Hint();
  void StartPuzzle();
  // One of the session's whole-game steps, as one handler, once input is open.
  void RunGameStep(const std::function<void()>& step);
  // The File menu's kept games and the notice follow what is kept and what is on the board.
  void FollowKeptGames();
  // A new game takes the board: what is not yet saved of the old one is saved first.
  void GameLeaves() { keeper_.GameLeaves(); }
  // Run after every handler: Undo and Redo follow the history, and each change is saved soon after.
  void UpdateEditMenu();
  // A key that is one of the menus' shortcuts, which the focused line edit would claim.
  bool IsMenuShortcut(const QKeyEvent& event) const;
  // While play is open, redraws the cells whose clash or match colours, or whose pencil-mode
  // ring, no longer fit the board: after every handler and every change of an option.
  void RefreshAccents();
  // Runs one input handler, counting how deep handlers are nested.
  // Any handler but a hint's own press takes the hint away first.
  void RunHandler(const std::function<void()>& handler, bool keepsHint = false);

  const Clock& clock_;
  const std::filesystem::path programDir_;
  const StartupMode mode_;
  ImageSurface surface_;
  BoundedEventRun eventRun_;
  // The window's central area, which scales the board to the window's size.
  BoardFrame* const frame_;
  // The board's widgets, each stacked in front of those before it.
  BoardView* const view_;
  // Speaks short texts through the screen reader: the board's changes, the verdict, the notice.
  Announcer* const announcer_;
  FocusHolder* const myFocus_;
  const DigitButtons digitButtons_;
  NoticePanel* const nag_;
  WindowServices services_{*this, *view_, *nag_, *myFocus_, eventRun_};
  GameSession session_{surface_, services_, clock_};
  // What a screen reader learns of the board; it lies under every control.
  BoardTable* const boardTable_;
  HintController hints_;
  PauseCover* const pauseCover_;
  Settings settings_;
  const WindowMenus menus_;
  // The game's time and its label; the clock never touches the board.
  WindowClock gameTime_;
  LevelLabel* const levelLabel_;
  SaveStatus* const saveStatus_;
  GameLevel gameLevel_;
  ComfortControl comfort_;
  PrintCommands printing_;
  // The library is indexed: menu commands, keys, clicks and digit buttons reach the play rules.
  bool inputOpen_ = false;
  int handlersRunning_ = 0;
  int deepestHandlerNesting_ = 0;
  GameKeeper keeper_;
  // A kept game was put back on the board this run; the notice says so while it is there.
  bool keptGameResumed_ = false;
  // The kept game Resume Last Game brings back: the newest that is not on the board.
  std::size_t resumeIndex_ = 0;
  KeptGameLevels keptLevels_;
  std::string loadWarning_;
  // The notice has been read to a screen reader, once, when the window first became active.
  bool noticeRead_ = false;
};

}  // namespace gridon
