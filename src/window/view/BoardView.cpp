// The window's drawing area.
#include "window/view/BoardView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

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

BoardView::BoardView(ImageSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  setFixedSize(ImageSurface::kWidth, ImageSurface::kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void BoardView::SetZoom(double zoom) {
  zoom_ = zoom;
  surface_.SetDevicePixelRatio(devicePixelRatioF() * zoom_);
  setFixedSize(static_cast<int>(std::lround(ImageSurface::kWidth * zoom)),
               static_cast<int>(std::lround(ImageSurface::kHeight * zoom)));
  update();
}

bool BoardView::event(QEvent* event) {
  // A new screen may bring another ratio: the next paint takes it up.
  if (event->type() == QEvent::ScreenChangeInternal) update();
  return QWidget::event(event);
}

void BoardView::paintEvent(QPaintEvent* event) {
  // Whatever moved the window to a screen with another ratio, the paint after it sees the new
  // ratio here, before the old picture could be shown blown up.
  surface_.SetDevicePixelRatio(devicePixelRatioF() * zoom_);
  QPainter painter(this);
  // Device pixels onto device pixels: undoing the painter's own scaling puts each pixel of the
  // surface on one pixel of the screen. (Were a rounding error to leave a scale a hair off 1,
  // the nearest-pixel sampling of an unsmoothed painter still picks the same pixels.) The zoom
  // is the surface's own, not the painter's.
  const qreal ratio = surface_.DevicePixelRatio() / zoom_;
  painter.scale(1.0 / ratio, 1.0 / ratio);
  // One rectangle of the repainted area at a time. The controls on the board cut holes in the
  // area, and through a clip with holes the painter sends every pixel through its general
  // blending, which it spreads over new threads; through one rectangle it copies rows. A
  // rectangle's device pixels may overlap its neighbour's at a fractional ratio: both copy the
  // same pixels, and the painter still clips to the area being repainted.
  const QRect image = surface_.Image().rect();
  for (const QRect& area : event->region()) {
    const QRect device = QRect(QPoint(static_cast<int>(std::floor(area.left() * ratio)),
                                      static_cast<int>(std::floor(area.top() * ratio))),
                               QPoint(static_cast<int>(std::ceil((area.right() + 1) * ratio)) - 1,
                                      static_cast<int>(std::ceil((area.bottom() + 1) * ratio)) - 1))
                             .intersected(image);
    if (device.isEmpty()) continue;
    painter.setClipRect(device);
    painter.drawImage(device.topLeft(), surface_.Image(), device);
  }
}

// A double click arrives here too (QWidget's double-click handler calls this one), so a fast
// second click still moves the cursor. The position is that of the window pixel the player sees
// under the pointer, which on a scaled screen need not be the point's own pixel.
void BoardView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (!OnClick) return;
  const QPoint at = surface_.PixelAt(event->position() / zoom_);
  OnClick({ButtonCode(event->button()), ShiftMaskOf(event->modifiers()), static_cast<float>(at.x()),
           static_cast<float>(at.y())});
}

}  // namespace gridon
