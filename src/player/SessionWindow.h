// What the game in play asks of the window it shows in, besides the drawing surface.
#pragma once

#include <string>

namespace gridon {

// The real window implements this with Qt; tests implement it with a recorder.
class SessionWindow {
 public:
  virtual ~SessionWindow() = default;

  // The surface was drawn on: the window shows it the next time events run.
  virtual void ShowDrawing() = 0;
  // Lets pending window events run; handlers may run nested inside this call.
  virtual void LetEventsRun() = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // Whether the notice panel still covers the board.
  virtual bool IsNagVisible() const = 0;
  // Gives the keyboard focus back to the hidden focus holder.
  virtual void FocusMyFocus() = 0;
  // Ends the program at once (see GameHost::EndProgram).
  virtual void EndProgram() = 0;
  // A solved game could not be added to the statistics file: why, in one line. The window shows
  // it as it shows a game that could not be saved.
  virtual void StatisticsNotSaved(const std::string& /*reason*/) {}
};

}  // namespace gridon
