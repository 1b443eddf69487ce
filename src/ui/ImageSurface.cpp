// The window's persistent drawing surface on a QImage.
#include "ui/ImageSurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

namespace gridon {
namespace {

// 96 dots per inch, so that a font's points turn into the same pixels on every screen.
constexpr int kDotsPerMeter = 3780;

// The window's foreground colour before start-up turns it white: light yellow.
const QColor kStartTextColour(255, 255, 128);

QColor ToQColor(Colour colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

// Every primitive paints aliased, on whole pixels.
void Prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
}

}  // namespace

ImageSurface::ImageSurface()
    : image_(kWidth, kHeight, QImage::Format_RGB32),
      textColour_(kStartTextColour),
      font_(QStringLiteral("Courier New")) {
  image_.setDotsPerMeterX(kDotsPerMeter);
  image_.setDotsPerMeterY(kDotsPerMeter);
  image_.fill(Qt::black);
  // Without Courier New, fontconfig's metric-compatible substitute (Liberation Mono) or at
  // least some fixed-width face.
  font_.setStyleHint(QFont::TypeWriter);
  font_.setBold(true);
  font_.setPointSizeF(kDesignedFontSize);
  font_.setStyleStrategy(QFont::NoAntialias);
}

void ImageSurface::Clear() { image_.fill(Qt::black); }

void ImageSurface::FillBox(int x1, int y1, int x2, int y2, Colour colour) {
  QPainter painter(&image_);
  Prepare(painter);
  // A QRect from two corners includes both of them.
  painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), ToQColor(colour));
}

void ImageSurface::OutlineBox(int x1, int y1, int x2, int y2, Colour colour) {
  // Four filled one-pixel strips: drawRect with a one-pixel pen would paint one pixel more.
  QPainter painter(&image_);
  Prepare(painter);
  const QColor qColour = ToQColor(colour);
  const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
  painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), qColour);
  painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), qColour);
  painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), qColour);
  painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), qColour);
}

void ImageSurface::Line(int x1, int y1, int x2, int y2, Colour colour) {
  QPainter painter(&image_);
  Prepare(painter);
  QPen pen(ToQColor(colour));
  pen.setWidth(1);
  pen.setCapStyle(Qt::SquareCap);
  painter.setPen(pen);
  painter.drawLine(x1, y1, x2, y2);
}

void ImageSurface::SetTextColour(Colour colour) { textColour_ = ToQColor(colour); }

void ImageSurface::SetTextPosition(int x, int y) { textPosition_ = QPoint(x, y); }

double ImageSurface::FontSize() const { return font_.pointSizeF(); }

void ImageSurface::SetFontSize(double points) { font_.setPointSizeF(points); }

void ImageSurface::DrawText(std::string_view text) {
  QPainter painter(&image_);
  Prepare(painter);
  painter.setFont(font_);
  painter.setPen(textColour_);
  // Qt places text by its baseline; the text position is the top-left corner of the line.
  const QFontMetrics metrics(font_, &image_);
  const QPoint baseline = textPosition_ + QPoint(0, metrics.ascent());
  painter.drawText(baseline, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace gridon
