// The window's start-up, in its specified steps, and the puzzle-set writer's run in its place.
#include <QLayout>

#include "board/BoardScale.h"
#include "core/Geometry.h"
#include "generator/PuzzleSetWriter.h"
#include "library/LibraryLoader.h"
#include "window/Display.h"

namespace gridon {
namespace {

constexpr const char* kLoadingTitle = "Loading...";
constexpr int kDigitColumnLeft = 400;
// The window's foreground colour once the library is loaded.
constexpr Colour kForegroundWhite{255, 255, 255};

}  // namespace

LoadResult Display::Load() {
  services_.SetLoading(true);
  LoadResult result;
  GameState& state = session_.State();
  try {
    result = RunStartUp();
  } catch (const ProgramEnd&) {
    result = {LoadOutcome::Ended, {}};
    // The writer may have ended with the cursor past the last cell; whatever still draws a
    // cell must find it on the board.
    if (state.CursorX < 0 || state.CursorX > 8 || state.CursorY < 0 || state.CursorY > 8) {
      state.CursorX = 0;
      state.CursorY = 0;
    }
  }
  services_.SetLoading(false);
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
  GameState& state = session_.State();
  show();             // 1
  state.CursorX = 0;  // 2
  state.CursorY = 0;
  ComputeCellRectangles(state);  // 3
  LayOutDigitColumn(digitButtons_, kDigitColumnLeft, state.CellX1[0][0],
                    state.CellX1[9][0]);            // 4
  digitButtons_[0]->setText(QStringLiteral("BL"));  // 5
  myFocus_->setFocus(Qt::OtherFocusReason);         // 6
  // A scale kept from the last run, before anything is painted.
  if (comfort_.Options().ScaleEighths != kEighthsAt100) comfort_.ApplyZoom();
  LetEventsRun();           // 7
  SetTitle(kLoadingTitle);  // 8
  LetEventsRun();           // 9

  if (mode_ == StartupMode::WritePuzzleSet) return RunPuzzleSetWriter();

  std::optional<std::string> notUpdated;
  if (auto message = LoadPuzzles(state, session_.Random(), programDir_, &notUpdated)) {  // 10
    return {LoadOutcome::Failed, *message};
  }
  loadWarning_ = notUpdated.value_or("");
  surface_.SetTextColour(kForegroundWhite);  // 11
  if (!BuildClueIndex(state)) EndProgram();  // 12
  state.QuitFlag = true;                     // 13
  OpenInput();
  session_.Random().SeedFromClock(clock_.SecondsSinceMidnight());  // 14
  // 15: a remembered Level deals by its level, when the checked givens have one.
  FollowChoice();
  session_.DealFirst();
  gameTime_.FollowSight();
  SetTitle(kGameTitle);  // 16
  keeper_.OpenKeptGames();
  // A folder closed to the player: said where a failed save is, since none can succeed either.
  if (const std::string fault = keeper_.FolderFault(); !fault.empty()) {
    saveStatus_->ShowFault(fault);
  }
  FollowKeptGames();
  gameLevel_.Follow();
  return {LoadOutcome::Running, {}};
}

// The writer runs where the library load would, after the window has come up. It needs no
// library, and a complete run leaves QuitFlag set, so the index build that would follow ends the
// program at its first puzzle: the program ends here instead, without loading a library that
// may not exist yet.
LoadResult Display::RunPuzzleSetWriter() {
  GameState& state = session_.State();
  const auto message =
      WritePuzzleSet(state, session_.Board(), session_.Host(), session_.Random(), programDir_);
  // The writer's walk leaves the cursor one past the last cell.
  state.CursorX = 0;
  state.CursorY = 0;
  if (message) return {LoadOutcome::Failed, *message};
  EndProgram();
  return {LoadOutcome::Ended, {}};
}

void Display::OpenInput() {
  inputOpen_ = true;
  menus_.File->OpenInput();
  menus_.Edit->OpenInput();
  menus_.View->OpenInput();
  menus_.Entry.Enter->setEnabled(true);
  UpdateEditMenu();
}

}  // namespace gridon
