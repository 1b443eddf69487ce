// The window's persistent drawing surface on a QImage at the screen's resolution.
#include "window/view/ImageSurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Prefault.h"
#include "window/QtText.h"

namespace gridon {
namespace {

// 96 dots per inch at a ratio of 1, so that a font's points turn into the same pixels on every
// screen.
constexpr double kDotsPerMeter = 3780.0;
// Beyond this a screen gets a blown-up picture rather than an image of hundreds of megabytes.
constexpr double kLargestRatio = 8.0;

// The window's foreground colour before start-up turns it white: light yellow.
const QColor kStartTextColour(255, 255, 128);

QColor ToQColor(Colour colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

// Every primitive paints aliased, on whole pixels.
void Prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
}

}  // namespace

ImageSurface::ImageSurface() : textColour_(kStartTextColour), font_(QStringLiteral("Courier New")) {
  // Without Courier New, fontconfig's metric-compatible substitute (Liberation Mono) or at
  // least some fixed-width face.
  font_.setStyleHint(QFont::TypeWriter);
  font_.setBold(true);
  font_.setPointSizeF(kDesignedFontSize);
  font_.setStyleStrategy(QFont::NoAntialias);
  Allocate();
}

void ImageSurface::Allocate() {
  image_ = QImage(columns_.DeviceLength(), rows_.DeviceLength(), QImage::Format_RGB32);
  // Points become device pixels: the text is drawn at the screen's resolution.
  const int dotsPerMeter = static_cast<int>(std::lround(kDotsPerMeter * ratio_));
  image_.setDotsPerMeterX(dotsPerMeter);
  image_.setDotsPerMeterY(dotsPerMeter);
  PrefaultForWriting(image_.bits(), static_cast<std::size_t>(image_.sizeInBytes()));
  image_.fill(Qt::black);
}

void ImageSurface::SetDevicePixelRatio(double ratio) {
  if (!(ratio >= 1.0)) ratio = 1.0;
  ratio = std::min(ratio, kLargestRatio);
  if (ratio == ratio_) return;
  ratio_ = ratio;
  const std::vector<PixelRun> lines = BoardLineRuns();
  columns_ = AxisMapping(kWidth, ratio_, lines);
  rows_ = AxisMapping(kHeight, ratio_, lines);
  Allocate();
  // The same drawings in their order give the same picture, now in finer pixels.
  for (Drawing& drawing : drawings_) drawing.Footprint = Paint(drawing);
}

QPoint ImageSurface::PixelAt(QPointF windowPoint) const {
  // A screen reports the device pixel divided by the ratio; the small margin takes back what
  // the division may have rounded off.
  constexpr double kMargin = 1e-6;
  const auto device = [this](double window) {
    return static_cast<int>(std::floor(window * ratio_ + kMargin));
  };
  return {columns_.PixelAt(device(windowPoint.x())), rows_.PixelAt(device(windowPoint.y()))};
}

QRect ImageSurface::DeviceBox(int x1, int y1, int x2, int y2) const {
  const QRect box = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
  return {QPoint(columns_.Edge(box.left()), rows_.Edge(box.top())),
          QPoint(columns_.Edge(box.right() + 1) - 1, rows_.Edge(box.bottom() + 1) - 1)};
}

// Every painted pixel belongs to a recorded drawing, so a surface without drawings is black
// already: the deal's clear and the grid's own clear then cost nothing, and a new surface is
// filled once, when it is made.
void ImageSurface::Clear() {
  if (drawings_.empty()) return;
  drawings_.clear();
  image_.fill(Qt::black);
}

void ImageSurface::FillBox(int x1, int y1, int x2, int y2, Colour colour) {
  RecordShape(Drawing::Kind::Fill, x1, y1, x2, y2, colour);
}

void ImageSurface::OutlineBox(int x1, int y1, int x2, int y2, Colour colour) {
  RecordShape(Drawing::Kind::Outline, x1, y1, x2, y2, colour);
}

void ImageSurface::Line(int x1, int y1, int x2, int y2, Colour colour) {
  RecordShape(Drawing::Kind::Line, x1, y1, x2, y2, colour);
}

void ImageSurface::RecordShape(Drawing::Kind kind, int x1, int y1, int x2, int y2, Colour colour) {
  Drawing drawing;
  drawing.What = kind;
  drawing.X1 = x1;
  drawing.Y1 = y1;
  drawing.X2 = x2;
  drawing.Y2 = y2;
  drawing.Colour = ToQColor(colour);
  Record(std::move(drawing));
}

void ImageSurface::SetTextColour(Colour colour) { textColour_ = ToQColor(colour); }

void ImageSurface::SetTextPosition(int x, int y) { textPosition_ = QPoint(x, y); }

double ImageSurface::FontSize() const { return font_.pointSizeF(); }

void ImageSurface::SetFontSize(double points) { font_.setPointSizeF(points); }

void ImageSurface::DrawText(std::string_view text) {
  Drawing drawing;
  drawing.What = Drawing::Kind::Text;
  drawing.X1 = textPosition_.x();
  drawing.Y1 = textPosition_.y();
  drawing.Colour = textColour_;
  drawing.FontSize = font_.pointSizeF();
  drawing.Text = std::string(text);
  Record(std::move(drawing));
}

void ImageSurface::DrawMark(int x1, int y1, int x2, int y2, std::string_view digit, Colour colour) {
  Drawing drawing;
  drawing.What = Drawing::Kind::Mark;
  drawing.X1 = x1;
  drawing.Y1 = y1;
  drawing.X2 = x2;
  drawing.Y2 = y2;
  drawing.Colour = ToQColor(colour);
  drawing.Text = std::string(digit);
  Record(std::move(drawing));
}

// A filled box hides everything that lies wholly under it: those drawings are forgotten, so the
// record holds no more than the picture shows, however long the game.
void ImageSurface::Record(Drawing drawing) {
  drawing.Footprint = Paint(drawing);
  if (drawing.What == Drawing::Kind::Fill) {
    std::erase_if(drawings_, [&drawing](const Drawing& earlier) {
      return drawing.Footprint.contains(earlier.Footprint);
    });
  }
  drawings_.push_back(std::move(drawing));
}

QRect ImageSurface::Paint(const Drawing& drawing) {
  const QRect box =
      QRect(QPoint(drawing.X1, drawing.Y1), QPoint(drawing.X2, drawing.Y2)).normalized();
  switch (drawing.What) {
    case Drawing::Kind::Fill:
      PaintBox(box.left(), box.top(), box.right(), box.bottom(), drawing.Colour);
      return box;
    case Drawing::Kind::Outline:
      // Four one-pixel strips: a one-pixel pen would paint one pixel more.
      PaintBox(box.left(), box.top(), box.right(), box.top(), drawing.Colour);
      PaintBox(box.left(), box.bottom(), box.right(), box.bottom(), drawing.Colour);
      PaintBox(box.left(), box.top(), box.left(), box.bottom(), drawing.Colour);
      PaintBox(box.right(), box.top(), box.right(), box.bottom(), drawing.Colour);
      return box;
    case Drawing::Kind::Line:
      return PaintLine(drawing);
    case Drawing::Kind::Text:
      return PaintText(drawing);
    case Drawing::Kind::Mark:
      return PaintMark(drawing);
  }
  return {};
}

// Boxes are opaque and aliased, so their pixels are written straight into the image: the same
// pixels an aliased QPainter fill gives, without setting up a painter for each of the hundreds of
// boxes a board takes.
void ImageSurface::PaintBox(int x1, int y1, int x2, int y2, const QColor& colour) {
  const QRect box = DeviceBox(x1, y1, x2, y2).intersected(image_.rect());
  if (box.isEmpty()) return;
  const QRgb pixel = colour.rgb();
  for (int y = box.top(); y <= box.bottom(); ++y) {
    auto* const row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + box.left(), row + box.right() + 1, pixel);
  }
}

// The line's window pixels are found by drawing it at a ratio of 1 on a mask; each is then
// painted as its block of device pixels, so the line keeps its exact shape and colour at any
// ratio, and the record learns exactly which pixels it covers.
QRect ImageSurface::PaintLine(const Drawing& drawing) {
  const QPoint from(drawing.X1, drawing.Y1);
  const QPoint to(drawing.X2, drawing.Y2);
  // Room for the square cap past either end.
  const QRect area = QRect(from, to).normalized().adjusted(-2, -2, 2, 2);
  const QRgb kClear = qRgb(0, 0, 0);
  QImage mask(area.size(), QImage::Format_RGB32);
  mask.fill(kClear);
  {
    QPainter painter(&mask);
    Prepare(painter);
    QPen pen(Qt::white);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(from - area.topLeft(), to - area.topLeft());
  }
  QPainter painter(&image_);
  Prepare(painter);
  QRect covered;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      if (mask.pixel(x, y) == kClear) continue;
      const QPoint at = area.topLeft() + QPoint(x, y);
      painter.fillRect(DeviceBox(at.x(), at.y(), at.x(), at.y()), drawing.Colour);
      covered |= QRect(at, QSize(1, 1));
    }
  }
  return covered;
}

QRect ImageSurface::PaintText(const Drawing& drawing) {
  QFont font = font_;
  font.setPointSizeF(drawing.FontSize);
  const QString text = FromStd(drawing.Text);
  QPainter painter(&image_);
  Prepare(painter);
  painter.setFont(font);
  painter.setPen(drawing.Colour);
  // Qt places text by its baseline; the text position is the top-left corner of the line.
  const QFontMetrics metrics(font, &image_);
  const QPoint topLeft(columns_.Edge(drawing.X1), rows_.Edge(drawing.Y1));
  const QPoint baseline = topLeft + QPoint(0, metrics.ascent());
  painter.drawText(baseline, text);
  // The line's box and the glyphs' own box, with a margin for what either may leave out.
  const QRect device = (QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())) |
                        metrics.boundingRect(text).translated(baseline))
                           .adjusted(-2, -2, 2, 2);
  return {QPoint(columns_.PixelAt(device.left()), rows_.PixelAt(device.top())),
          QPoint(columns_.PixelAt(device.right()), rows_.PixelAt(device.bottom()))};
}

// The mark's ink is centred in the box one window pixel in from its edges, and clipped to it, so
// it never strays into a neighbouring ninth or towards the cursor ring, at any ratio. Smoothed:
// marks are small, and no pixel of the board's own drawing is theirs.
QRect ImageSurface::PaintMark(const Drawing& drawing) {
  const QRect box =
      QRect(QPoint(drawing.X1, drawing.Y1), QPoint(drawing.X2, drawing.Y2)).normalized();
  const QRect inner = DeviceBox(box.left() + 1, box.top() + 1, box.right() - 1, box.bottom() - 1);
  const QFont font = MarkFont(inner.size());
  const QString text = FromStd(drawing.Text);
  const QRect ink = QFontMetrics(font, &image_).tightBoundingRect(text);
  // Twice the centres, in whole device pixels, so that odd and even sizes both centre exactly
  // where a pixel grid allows.
  const QPoint origin((inner.left() * 2 + inner.width() - ink.width()) / 2 - ink.left(),
                      (inner.top() * 2 + inner.height() - ink.height()) / 2 - ink.top());
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setClipRect(inner);
  painter.setFont(font);
  painter.setPen(drawing.Colour);
  painter.drawText(origin, text);
  return box;
}

QFont ImageSurface::MarkFont(QSize size) {
  const std::pair<int, int> key{size.width(), size.height()};
  if (const auto found = markFonts_.find(key); found != markFonts_.end()) return found->second;
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setStyleStrategy(QFont::PreferAntialias);
  // The tallest digit sets the size: every mark of a board the same height.
  for (int pixels = std::max(size.height() * 2, 2); pixels > 1; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font, &image_);
    bool fits = true;
    for (char digit = '1'; digit <= '9' && fits; ++digit) {
      const QRect ink = metrics.tightBoundingRect(QString(QChar(digit)));
      fits = ink.height() <= size.height() && ink.width() <= size.width();
    }
    if (fits) break;
  }
  markFonts_.emplace(key, font);
  return font;
}

}  // namespace gridon
