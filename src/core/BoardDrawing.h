// What the deal, play, the step search and the writer draw the board through.
#pragma once

namespace gridon {

// The real window implements this with Qt; tests implement it with a recorder. The three cell
// operations draw the cell named by the state's CursorX and CursorY, which must lie in 0..8.
class BoardDrawing {
 public:
  virtual ~BoardDrawing() = default;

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
};

}  // namespace gridon
