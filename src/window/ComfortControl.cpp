// The comfort options followed by the board, the tools and the zoom.
#include "window/ComfortControl.h"

#include <QLayout>
#include <utility>

#include "core/ConsoleLines.h"
#include "window/view/ZoomedControls.h"

namespace gridon {

void ComfortControl::RememberIn(std::filesystem::path folder) {
  settings_.KeepOptionsIn(std::move(folder));
  // Follow runs after the load so the accents and tools take the kept options at once.
  Follow();
}

void ComfortControl::SetZoomPercent(int percent) {
  // The zoom is applied even when the save fails: the change holds for the run.
  const auto fault = settings_.SetZoomPercent(percent);
  ApplyZoom();
  Changed(fault);
}

void ComfortControl::ApplyZoom() {
  const double zoom = settings_.Options().ZoomPercent / 100.0;
  view_.SetZoom(zoom);
  ZoomControls(view_, zoom);
  // Activating the layout lets the window take its size from the zoomed view.
  window_.layout()->activate();
}

void ComfortControl::Changed(const std::optional<std::string>& fault) {
  ShowFault(fault);
  Follow();
}

void ComfortControl::ShowFault(const std::optional<std::string>& fault) {
  // Success shows nothing; a failure goes to standard error and beside the clock.
  if (!fault) return;
  ReportError(*fault);
  status_.ShowFault(*fault);
}

void ComfortControl::Follow() {
  const ComfortOptions& options = settings_.Options();
  accents_.Look().ShowClashes = options.ShowClashes;
  accents_.Look().HighlightMatching = options.HighlightMatching;
  tools_.SetRemoveMarksOnEntry(options.RemoveMarksOnEntry);
}

}  // namespace gridon
