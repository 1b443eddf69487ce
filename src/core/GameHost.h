// What the deal, play, the step search and the writer ask of the window besides drawing.
#pragma once

#include <string>

namespace gridon {

// The real window implements this with Qt; tests implement it with a recorder.
class GameHost {
 public:
  virtual ~GameHost() = default;

  virtual void SetTitle(const std::string& title) = 0;
  // Whether File > Difficulty > "<clues> Clues" carries the check mark.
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
