// The window's services to the game in play, with Qt.
#include "window/WindowServices.h"

#include <QCoreApplication>

#include "window/QtText.h"

namespace gridon {

// Handlers run inside this call as they are written to, one inside another up to a fixed depth;
// past it the call lets nothing run, and the backlog runs at the outer levels in its order.
void WindowServices::LetEventsRun() {
  eventRun_.Run([] { QCoreApplication::processEvents(); });
}

// A title bar the toolkit draws itself (Qt's own decorations on Wayland) is redrawn only with
// the window's next frame, so a title set after the last drawing would never show: ask for a
// frame. It repaints one pixel of the drawing area from the surface, unchanged.
void WindowServices::SetTitle(const std::string& title) {
  window_.setWindowTitle(FromStd(title));
  view_.update(0, 0, 1, 1);
}

void WindowServices::EndProgram() {
  if (loading_) throw ProgramEnd{};
  // Only start-up ends the program at once. Were it asked for later, inside the event loop,
  // the window closes and the loop ends, and the caller returns at once.
  closed_ = true;
  window_.hide();
  QCoreApplication::exit(0);
}

}  // namespace gridon
