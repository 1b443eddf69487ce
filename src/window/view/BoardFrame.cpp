// The drawing area at the scale the window's size allows.
#include "window/view/BoardFrame.h"

#include <QPalette>

#include "board/BoardScale.h"
#include "window/view/ImageSurface.h"

namespace gridon {

// The frame starts at 100 %. It can shrink no further than the drawing area at 100 % and grow no
// further than the area at the largest scale.
BoardFrame::BoardFrame(QWidget* parent) : QWidget(parent), eighths_(kEighthsAt100) {
  setObjectName(QStringLiteral("BoardFrame"));
  // Around a board smaller than the window: the window's own black.
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  setMinimumSize(SizeAt(kEighthsAt100));
  setMaximumSize(SizeAt(kMostEighths));
}

QSize BoardFrame::SizeAt(int eighths) {
  return {ScaledLength(ImageSurface::kWidth, eighths),
          ScaledLength(ImageSurface::kHeight, eighths)};
}

void BoardFrame::ScaledTo(int eighths) {
  eighths_ = eighths;
  // Only the hint changes, so the layout can size the frame to the new scale; OnScale is not
  // called.
  updateGeometry();
  Centre();
}

QSize BoardFrame::sizeHint() const { return SizeAt(eighths_); }

void BoardFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The largest scale at which the drawing area's fixed width and height fit in the frame as it
  // now is.
  const int fitting =
      FittingEighths(ImageSurface::kWidth, ImageSurface::kHeight, width(), height());
  if (fitting != eighths_) {
    // The scale is stored before OnScale runs, so Eighths() already gives the new value inside the
    // callback; OnScale is called only when the scale actually changes.
    eighths_ = fitting;
    if (OnScale) OnScale(fitting);
  }
  Centre();
}

void BoardFrame::Centre() {
  // Until Hold is called, there is no drawing area to centre.
  if (area_ == nullptr) return;
  const QSize area = SizeAt(eighths_);
  // For example, a frame 1000 wide holding an area 800 wide puts the area at x 100; an odd
  // difference rounds towards the left.
  area_->move((width() - area.width()) / 2, (height() - area.height()) / 2);
}

}  // namespace gridon
