// The game's one window, `Display`: menus, notice panel, digit buttons, start-up and closing.
#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "board/BoardAccents.h"
#include "board/BoardNarration.h"
#include "board/BoardRenderer.h"
#include "core/BoardDrawing.h"
#include "core/Clock.h"
#include "core/GameConstants.h"
#include "core/GameHost.h"
#include "core/GameState.h"
#include "core/RandomSource.h"
#include "player/GameClock.h"
#include "player/GameSnapshot.h"
#include "player/LibraryLevels.h"
#include "player/PlayerTools.h"
#include "player/PuzzleEntry.h"
#include "player/SolvedGameTally.h"
#include "print/PrintCommands.h"
#include "window/Announcer.h"
#include "window/BoardAccessible.h"
#include "window/BoardView.h"
#include "window/BoundedEventRun.h"
#include "window/ComfortOptions.h"
#include "window/CommandLine.h"
#include "window/DigitColumn.h"
#include "window/EditMenu.h"
#include "window/FileMenu.h"
#include "window/FocusHolder.h"
#include "window/GameKeeper.h"
#include "window/GameLevel.h"
#include "window/HintController.h"
#include "window/ImageSurface.h"
#include "window/LevelMenu.h"
#include "window/NoticePanel.h"
#include "window/PauseCover.h"
#include "window/PuzzleEntryItems.h"
#include "window/SaveStatus.h"
#include "window/StatisticsDialog.h"
#include "window/ViewMenu.h"
#include "window/WindowClock.h"

class QAction;
class QPagedPaintDevice;
class QCloseEvent;
class QKeyEvent;

namespace gridon {

// How start-up ended.
enum class LoadOutcome {
  // The first puzzle is dealt; the event loop takes over.
  Running,
  // The program ends now with status 0: a close asked for during start-up, or the puzzle set
  // written. No further event has run.
  Ended,
  // The library or the puzzle set could not be read or written; Message says why. The program
  // ends with a non-zero status once the player has seen the message.
  Failed,
};

struct LoadResult {
  LoadOutcome Outcome = LoadOutcome::Running;
  std::string Message;
};

// Holds the game's whole state and implements the window operations the deal, play, the
// generator and the writer draw through. Input reaches the play rules only once the library is
// indexed: before that (and while the puzzle-set writer's generator lets events run) menu
// commands, keys, board clicks and digit buttons are ignored, so nothing can change the board
// under a search or before there is a library. Closing follows QuitFlag: a close asked for
// before start-up has set it is cancelled and recorded; afterwards it ends the program.
class Display : public QMainWindow, public BoardDrawing, public GameHost, public GameHolder {
 public:
  // `programDir` holds the library files (the executable's folder in the real program).
  Display(const Clock& clock, std::filesystem::path programDir,
          StartupMode mode = StartupMode::Play);
  ~Display() override;

  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Start-up, called once right after construction: shows the window, lays out the board and
  // the digit column, loads and indexes the library and deals the first puzzle; in puzzle-set
  // mode it writes the puzzle set instead of loading the library.
  LoadResult Load();

  // Keeps the last games in `folder` between runs, each in a file of its own: the game on the
  // board is saved at close and a few seconds after its first unsaved change, and the kept games
  // are offered back by File > "Resume Last Game" and "Recent Games". Set before Load; without
  // it nothing is kept.
  void KeepGamesIn(std::filesystem::path folder);
  // Once the event loop has ended: a save the close had to put off, because a handler was still
  // running, is made now.
  void SaveBeforeExit() { keeper_.SaveBeforeExit(); }
  // Remembers the comfort options in `folder` between runs, starting with those kept there. Set
  // before Load; without it every option starts off and nothing is written.
  void RememberOptionsIn(std::filesystem::path folder);
  const ComfortOptions& Options() const { return options_; }
  // Every game solved, kept beside the saved game (KeepGamesIn) and read back at the next run.
  const Statistics& SolvedGames() const { return solvedGames_.Games(); }
  // The file the game on the board is kept in; empty while it has none.
  std::filesystem::path SavedGamePath() const;
  // A termination or hang-up arrived (a logout): the game is saved and the program quits, as a
  // close does, whatever dialog is open. During start-up it is a close request like any other.
  void QuitOnSignal();

  // Deals `given` as it stands, with `solution` its one solution, as one undoable step: the
  // paste and the command line's --puzzle. False when refused (a deal is being drawn).
  bool PlayPuzzle(const DigitGrid& given, const DigitGrid& solution);

  // A close request went through: the window is closed and the program is to end.
  bool WasClosed() const { return closed_; }

  // Once Load has returned, whatever its outcome: a note for standard error when the library
  // could be played only as read from "Puzzles.all", since "Puzzles.dat" could not be rebuilt.
  // Empty when there is nothing to say.
  const std::string& LoadWarning() const { return loadWarning_; }

  // The most input handlers (keys, clicks, digit buttons, menu commands) that have been running
  // at once, one inside another's drawing: bounded by the depth of EventRun, however long a
  // backlog of input was.
  int DeepestHandlerNesting() const { return deepestHandlerNesting_; }
  // Letting pending events run, nested up to a fixed depth: how deep it went and the stack that
  // took. Tests may set another depth before start-up.
  BoundedEventRun& EventRun() { return eventRun_; }

  GameState& State() { return state_; }

  // The time of the game in play, as the menu bar's corner shows it ("4:12"), for whatever
  // announces the end of a game.
  const GameClock& GameTime() const { return gameTime_->Time(); }
  // Brings back a game's time with the game itself (undo, resume): running when its play is
  // open. Call it once the game's state is back.
  void RestoreGameTime(std::int64_t elapsedSeconds);

  // What the print dialogs do once accepted: the game on the board, or a sheet of puzzles of the
  // checked Difficulty dealt from the sheet's own random source. False when nothing could be
  // printed (the device refused, or the library has no such puzzle); the game is untouched.
  bool PrintGameTo(QPagedPaintDevice& device, PrintContent content);
  bool PrintSheetTo(QPagedPaintDevice& device, const SheetChoice& choice);
  // In the screen's device pixels: one per window pixel on an unscaled screen.
  const QImage& SurfaceImage() const { return surface_.Image(); }

  // BoardDrawing
  void ClearSurface() override;
  void DrawGrid() override;
  void DrawCell() override;
  void DrawCursor() override;
  void DrawCellMarked() override;
  void ShowSuccess() override;
  void LetEventsRun() override;

  // GameHost
  void SetTitle(const std::string& title) override;
  bool IsNewCluesChecked(int clues) const override;
  bool IsNagVisible() const override;
  void FocusMyFocus() override;
  void EndProgram() override;

  // GameHolder: the one place where the window takes the game as a whole, and the one place
  // where it puts a whole game back on the board.
  GameSnapshot CurrentGame() override;
  void RestoreGame(const GameSnapshot& game) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The clock pauses while the window is hidden or minimised.
  // Key preview: every key typed in this window passes here before the focused control.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  // View > Zoom: the drawing area and its controls at the checked level, the window with them.
  void ApplyZoom();
  // View > Pause: the board behind a plain cover and the clock stopped, until any key, click or
  // command resumes.
  void TogglePause();
  // File > "Enter Puzzle": an empty board in play, as one undoable step; its entries become the
  // givens of File > "Start Puzzle", which checks them as a paste is checked.
  void EnterPuzzle();
  void StartPuzzle();
  // While a puzzle is entered, the digit that would fill its last empty cell is refused.
  bool RefusesEntryDigit(int digit) const;
  // A game just solved in play, counted once however often its verdict is drawn again.
  void CountSolvedGame();
  void Resume();
  bool IsPaused() const;
  // The accents and the tools follow the options as they stand.
  void FollowOptions();
  // Keeps the options for the next run, when there is a folder for them, and shows them.
  void OptionsChanged();
  // While play is open, redraws the cells whose clash or match colours, or whose pencil-mode
  // ring, no longer fit the board: after every handler and every change of an option. With every
  // option off nothing ever changes, so nothing is drawn.
  void RefreshAccents();
  LoadResult RunStartUp();
  LoadResult RunPuzzleSetWriter();
  void OpenInput();
  // Return, Enter, Escape and Space press Continue while the notice panel shows.
  bool PreviewKey(QKeyEvent* event);
  void NewPuzzle();
  void ChooseClues(int clues);
  void DealAsOneStep();
  // The index the checked Level deals from: the whole library's for "Any Level", else the
  // puzzles of that level; null when the checked number of clues has none of them.
  const ClueIndexTable* CheckedLevelIndex();
  // The same, telling the player when there is none.
  const ClueIndexTable* IndexToDealFrom();
  void PressContinue();
  // The first time the board has the focus in the active window with the notice over it, a
  // screen reader reads the notice.
  void ReadNoticeAloud();
  void PressDigitButton(int index);
  void ClickBoard(const BoardClick& click);
  void Undo();
  void Redo();
  // Takes an undo or redo `step` through `take`; a cell's step while a verdict stands is told to
  // the narration, which heard only a whole game drawn again.
  template <typename Take>
  void TakeStep(const UndoStep* step, Take take);
  void ResumeKeptGame(std::size_t index);
  void CopyPuzzle();
  void PastePuzzle();
  void Hint();
  void BackToLastRightBoard();
  void FillPencilMarks();
  // Offers the games earlier runs kept, once start-up has dealt.
  void LookForSavedGame();
  // The File menu's kept games and the notice follow what is kept and what is on the board.
  void FollowKeptGames();
  // A new game takes the board: what is not yet saved of the old one is saved first.
  void GameLeaves() { keeper_.GameLeaves(); }
  int CheckedClues() const;
  // Run after every handler: Undo and Redo follow the history, and each change is saved soon after.
  void UpdateEditMenu();
  // A key that is one of the menus' shortcuts, which the focused line edit would claim.
  bool IsMenuShortcut(const QKeyEvent& event) const;
  void ShowDrawing();
  // The clock follows play after every handler, and starts again at every deal.
  void StartGameTime();
  // Runs one input handler, counting how deep handlers are nested.
  // Any handler but a hint's own press takes the hint away first.
  template <typename Handler>
  void RunHandler(Handler handler, bool keepsHint = false);

  GameState state_;
  RandomSource random_;
  const Clock& clock_;
  const std::filesystem::path programDir_;
  const StartupMode mode_;

  ImageSurface surface_;
  // The renderer, with what the comfort options add to the cells kept in step.
  BoardAccents accents_{state_, surface_};
  BoardRenderer& renderer_ = accents_.Renderer();
  PrintCommands printing_{this, state_, clock_, [this] { return CheckedClues(); }};

  // The game's time and its label; the clock never touches the board.
  std::unique_ptr<WindowClock> gameTime_;
  // What a screen reader learns of the board; every drawing operation reports to it.
  BoardNarration narration_{state_};
  BoardView* view_ = nullptr;
  BoardTable* boardTable_ = nullptr;
  NoticePanel* nag_ = nullptr;
  FocusHolder* myFocus_ = nullptr;
  // Speaks short texts through the screen reader: the board's changes, the verdict, the notice.
  Announcer* announcer_ = nullptr;
  DigitButtons digitButtons_{};
  FileMenu* fileMenu_ = nullptr;
  EditMenu* editMenu_ = nullptr;
  SaveStatus* saveStatus_ = nullptr;
  // A kept game was put back on the board this run; the notice says so while it is there.
  bool keptGameResumed_ = false;
  PauseCover* pauseCover_ = nullptr;
  ViewMenu* viewMenu_ = nullptr;
  QAction* removeMarksItem_ = nullptr;
  PuzzleEntryItems entryItems_;
  SolvedGameTally solvedGames_;
  // A whole game is being put back on the board (its verdict was counted when it was reached).
  bool restoringGame_ = false;
  ComfortOptions options_;
  std::filesystem::path optionsFolder_;
  std::unique_ptr<HintController> hints_;
  LevelMenu* levelMenu_ = nullptr;
  std::unique_ptr<GameLevel> gameLevel_;
  // Graded the first time a deal or a sheet asks for a level, never at start-up.
  LibraryLevels libraryLevels_{state_.Puzzles, state_.ClueIndex};

  PlayerTools tools_{state_, *this, *this};
  GameKeeper keeper_{this,
                     tools_,
                     *this,
                     {// A puzzle being entered is no game to keep: the last one stays kept.
                      .InputOpen = [this] { return inputOpen_ && !IsEnteringPuzzle(state_); },
                      .HandlerRunning = [this] { return handlersRunning_ > 0; },
                      .CheckedClues = [this] { return CheckedClues(); },
                      .SaveFault =
                          [this](const std::string& reason) {
                            if (saveStatus_ != nullptr) saveStatus_->ShowFault(reason);
                          },
                      .KeptGamesChanged = [this] { FollowKeptGames(); }}};

  // The library is indexed: menu commands, keys, clicks and digit buttons reach the play rules.
  bool inputOpen_ = false;
  std::string loadWarning_;
  bool loading_ = false;
  bool closed_ = false;
  // The notice has been read to a screen reader, once, when the window first became active.
  bool noticeRead_ = false;
  BoundedEventRun eventRun_;
  int handlersRunning_ = 0;
  int deepestHandlerNesting_ = 0;
};

}  // namespace gridon
