// What the dealing, play, the generator and the writer ask of the game window.
#pragma once

#include <string>

namespace gridon {

// The real window implements this with Qt; tests implement it with a recorder. The three cell
// operations draw the cell named by the state's CursorX and CursorY, which must lie in 0..8.
class GameWindow {
 public:
  virtual ~GameWindow() = default;

  // Paints the whole drawing surface black.
  virtual void ClearSurface() = 0;
  // Clears and draws the empty grid, then lets pending window events run.
  virtual void DrawGrid() = 0;
  // The cursor's cell, plain.
  virtual void DrawCell() = 0;
  // The cursor's cell with the cursor ring, then lets pending window events run.
  virtual void DrawCursor() = 0;
  // The cursor's cell, plain, crossed out in red when its entry is not its solution.
  virtual void DrawCellMarked() = 0;
  // The success banner over the middle band of rows.
  virtual void ShowSuccess() = 0;

  // Lets pending window events run; handlers may run nested inside this call.
  virtual void LetEventsRun() = 0;
  virtual void SetTitle(const std::string& title) = 0;

  // Whether File > Difficulty > "<clues> Clues" (25..36) carries the check mark.
  virtual bool IsNewCluesChecked(int clues) const = 0;
  // Whether the notice panel still covers the board.
  virtual bool IsNagVisible() const = 0;
  // Gives the keyboard focus back to the hidden focus holder.
  virtual void FocusMyFocus() = 0;

  // Ends the program at once: no further event runs. The real window does not return from this
  // call; a test window may, and every caller then returns at once without touching anything.
  virtual void EndProgram() = 0;
};

}  // namespace gridon
