// One digit button: a flat face in its background colour, a one-pixel border and its caption.
#include "window/input/DigitButton.h"

#include <QPainter>

namespace gridon {
namespace {

const QColor kBorderColour(128, 128, 64);
const QColor kCaptionColour(Qt::black);
// The face while the button is held down: a darker yellow.
const QColor kPressedFace(223, 223, 96);

}  // namespace

DigitButton::DigitButton(QWidget* parent) : QPushButton(parent) {}

void DigitButton::SetBackgroundColour(const QColor& colour) {
  if (colour == face_) return;
  face_ = colour;
  update();
}

void DigitButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), isDown() ? kPressedFace : face_);
  // The border as four filled strips, one pixel wide, smoothed: at a fractional screen scale
  // it covers its pixel and a half rather than being rounded to one or two.
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF face = rect();
  painter.fillRect(QRectF(face.left(), face.top(), face.width(), 1), kBorderColour);
  painter.fillRect(QRectF(face.left(), face.bottom() - 1, face.width(), 1), kBorderColour);
  painter.fillRect(QRectF(face.left(), face.top(), 1, face.height()), kBorderColour);
  painter.fillRect(QRectF(face.right() - 1, face.top(), 1, face.height()), kBorderColour);
  painter.setPen(kCaptionColour);
  painter.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

}  // namespace gridon
