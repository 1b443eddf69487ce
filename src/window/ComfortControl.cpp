// The comfort options followed by the board, the tools and the zoom.
#include "window/ComfortControl.h"

#include <QLayout>
#include <QScreen>
#include <utility>

#include "board/BoardScale.h"
#include "core/ConsoleLines.h"
#include "window/view/ZoomedControls.h"

namespace gridon {
void ComfortControl::RememberIn(std::filesystem::path folder) {
  settings_.KeepOptionsIn(std::move(folder));
  Follow();
}

void ComfortControl::SetZoomPercent(int percent) {
  const auto fault = settings_.SetZoomPercent(percent);
  ApplyScale(settings_.Options().ScaleEighths);
  FitWindow();
  Changed(fault);
}

void ComfortControl::DragTo(int eighths) {
  ApplyScale(eighths);
  if (eighths != settings_.Options().ScaleEighths) ShowFault(settings_.SetScaleEighths(eighths));
}

void ComfortControl::ApplyZoom() {
  ApplyScale(settings_.Options().ScaleEighths);
  FitWindow();
}

void ComfortControl::ApplyScale(int eighths) {
  const double zoom = static_cast<double>(eighths) / kEighthsAt100;
  view_.SetZoom(zoom);
  ZoomControls(view_, zoom);
  frame_.ScaledTo(eighths);
}

void ComfortControl::FitWindow() {
  const QSize wanted = BoardFrame::SizeAt(frame_.Eighths());
  const QSize grow = wanted - frame_.size();
  if (grow.width() == 0 && grow.height() == 0) return;
  QRect outer = window_.frameGeometry();
  outer.setSize(outer.size() + grow);
  if (const QScreen* screen = window_.screen()) {
    const QRect available = screen->availableGeometry();
    if (outer.right() > available.right()) outer.moveRight(available.right());
    if (outer.bottom() > available.bottom()) outer.moveBottom(available.bottom());
    if (outer.left() < available.left()) outer.moveLeft(available.left());
    if (outer.top() < available.top()) outer.moveTop(available.top());
  }
  if (outer.topLeft() != window_.frameGeometry().topLeft()) window_.move(outer.topLeft());
  window_.resize(window_.size() + grow);
  window_.layout()->activate();
}

void ComfortControl::Changed(const std::optional<std::string>& fault) {
  ShowFault(fault);
  Follow();
}

void ComfortControl::ShowFault(const std::optional<std::string>& fault) {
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
