// The window's menus and what each of their items does.
#include <QMenuBar>

#include "player/PuzzleEntry.h"
#include "window/Display.h"
#include "window/input/PuzzleClipboard.h"
#include "window/menus/HelpMenu.h"
#include "window/menus/StatisticsDialog.h"

namespace gridon {

// Built once, while the window is constructed; each item acts only when chosen, through the
// window's handlers.
WindowMenus Display::BuildMenus() {
  WindowMenus menus;
  menus.File = new FileMenu({.NewPuzzle = [this] { NewPuzzle(); },
                             .ResumeLastGame = [this] { ResumeKeptGame(resumeIndex_); },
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
                             // The same close as the window's close button: during start-up it
                             // is cancelled and recorded.
                             .Quit = [this] { close(); }},
                            menuBar());
  menuBar()->addMenu(menus.File);
  menus.Level = new LevelMenu(menus.File, menus.File->findChild<QMenu*>(QStringLiteral("NC")),
                              [this](Level level) {
                                comfort_.SetLevel(level);
                                FollowChoice();
                              });
  menus.Entry = AddPuzzleEntryItems(
      *menus.File,
      [this] {
        // As a new deal does: the game leaving the board is saved as it left.
        if (inputOpen_) GameLeaves();
        RunGameStep([this] { session_.EnterPuzzle(); });
        if (IsEnteringPuzzle(session_.State())) {
          announcer_->Say(QStringLiteral(
              "Enter the puzzle: the digit keys write its clues; File, Start Puzzle plays it"));
        }
      },
      [this] { StartPuzzle(); });
  AddStatisticsItem(*menus.File, [this] { ShowStatistics(this, session_.SolvedGames()); });

  menus.Edit = new EditMenu(
      {.Undo = [this] { Undo(); },
       .Redo = [this] { Redo(); },
       .SetPencilMode =
           [this](bool on) {
             session_.Tools().SetPencilMode(on);
             RefreshAccents();
             // The ring's colour says it to the eye.
             announcer_->Say(on ? QStringLiteral("pencil marks mode on")
                                : QStringLiteral("pencil marks mode off"));
           },
       .CopyPuzzle =
           [this] {
             if (inputOpen_) CopyPuzzleText(session_.State().Given);
           },
       .PastePuzzle = [this] { PastePuzzle(); },
       .Hint = [this] { Hint(); },
       .BackToLastRightBoard =
           [this] {
             if (IsEnteringPuzzle(session_.State())) return;
             RunGameStep([this] { session_.BackToLastRightBoard(); });
           },
       .FillPencilMarks = [this] { RunGameStep([this] { session_.FillPencilMarks(); }); }},
      menuBar());
  menuBar()->addMenu(menus.Edit);
  menus.RemoveMarks = AddRemoveMarksItem(*menus.Edit, false, [this](bool on) {
    comfort_.SetRemoveMarksOnEntry(on);
    RefreshAccents();
  });

  // Show Clock lasts for this run only, like the checked Difficulty; the rest is remembered.
  menus.View =
      new ViewMenu({.ShowClock = [this](bool shown) { gameTime_.Label().setVisible(shown); },
                    .Zoom =
                        [this](int percent) {
                          comfort_.SetZoomPercent(percent);
                          RefreshAccents();
                        },
                    .ShowClashes =
                        [this](bool on) {
                          comfort_.SetShowClashes(on);
                          RefreshAccents();
                        },
                    .HighlightMatching =
                        [this](bool on) {
                          comfort_.SetHighlightMatching(on);
                          RefreshAccents();
                        },
                    .Pause = [this] { pauseCover_->Toggle(inputOpen_); },
                    .SayStatus = [this] { SayStatus(); }},
                   settings_.Options(), menuBar());
  menuBar()->addMenu(menus.View);

  menuBar()->addMenu(new HelpMenu(this, menuBar(), [&hints = hints_] {
    // Stage 1 of a hint names its technique; its page comes first.
    const HintStep& hint = hints.Current();
    return hints.Showing() && hint.Kind == HintStepKind::Step ? hint.Step.Kind
                                                              : Technique::FullHouse;
  }));
  return menus;
}

}  // namespace gridon
