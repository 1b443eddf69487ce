// The window's drawing area.
#include "ui/BoardView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace gridon {
namespace {

int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

int ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= 1;
  if (modifiers & Qt::ControlModifier) mask |= 2;
  if (modifiers & Qt::AltModifier) mask |= 4;
  return mask;
}

BoardView::BoardView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
  setFixedSize(image.size());
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}

// A double click arrives here too (QWidget's double-click handler calls this one), so a fast
// second click still moves the cursor.
void BoardView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (!OnClick) return;
  const QPointF at = event->position();
  OnClick({ButtonCode(event->button()), ShiftMaskOf(event->modifiers()), static_cast<float>(at.x()),
           static_cast<float>(at.y())});
}

}  // namespace gridon
