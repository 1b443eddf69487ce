// A menu bar label placed by hand left of its neighbour.
#include "window/status/CornerLabel.h"

#include <QEvent>

namespace gridon {

// The corner widget is read once, here: a corner set later is not followed. QPointer turns a
// deleted neighbour or corner into null, which ShownNeighbour then skips.
CornerLabel::CornerLabel(QMenuBar& bar, QWidget* neighbour)
    : QLabel(&bar),
      bar_(bar),
      neighbour_(neighbour),
      corner_(bar.cornerWidget(Qt::TopRightCorner)) {
  bar.installEventFilter(this);
  if (neighbour_) neighbour_->installEventFilter(this);
  if (corner_) corner_->installEventFilter(this);
}

const QWidget* CornerLabel::ShownNeighbour() const {
  if (neighbour_ && neighbour_->isVisible()) return neighbour_.data();
  return corner_ && corner_->isVisible() ? corner_.data() : nullptr;
}

// Any move, resize, show, hide or layout request of the bar, the neighbour or the corner places
// the label again; the event still goes on to its target.
bool CornerLabel::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::LayoutRequest:
      Place();
      break;
    default:
      break;
  }
  return QLabel::eventFilter(watched, event);
}

}  // namespace gridon
