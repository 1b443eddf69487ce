// The printer side of printed pages: points to device pixels, black on white.
#include "print/PagePainter.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>

namespace gridon {
namespace {

// A sans face that every desktop has; the digits only need to be plain and clear.
constexpr const char* kPrintFont = "Sans Serif";

QRectF ToDevice(const PageRect& area, double scale, QPointF origin) {
  return {area.X * scale - origin.x(), area.Y * scale - origin.y(), area.Width * scale,
          area.Height * scale};
}

void PaintPage(QPainter& painter, const PrintedPage& page, double scale, QPointF origin) {
  for (const PageBox& box : page.Boxes) {
    painter.fillRect(ToDevice(box.Area, scale, origin), QColor(box.Grey, box.Grey, box.Grey));
  }
  for (const PageLine& line : page.Lines) {
    painter.setPen(QPen(Qt::black, line.Width * scale, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(line.X1 * scale, line.Y1 * scale) - origin,
                     QPointF(line.X2 * scale, line.Y2 * scale) - origin);
  }
  painter.setPen(Qt::black);
  for (const PageText& text : page.Texts) {
    QFont font(QString::fromLatin1(kPrintFont));
    font.setStyleHint(QFont::SansSerif);
    // Sized in device pixels: the painter's own points would follow the device's resolution.
    font.setPixelSize(std::max(1, static_cast<int>(text.PointSize * scale + 0.5)));
    font.setBold(text.Weight == TextWeight::Bold);
    painter.setFont(font);
    painter.drawText(ToDevice(text.Area, scale, origin), Qt::AlignCenter,
                     QString::fromStdString(text.Text));
  }
}

}  // namespace

PageSize PaperSize(const QPagedPaintDevice& device) {
  const QRectF paper = device.pageLayout().fullRectPoints();
  return {paper.width(), paper.height()};
}

bool PaintPages(QPagedPaintDevice& device, const std::vector<PrintedPage>& pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  // Device pixels per point, and where the painter's origin (the printable area's corner) lies
  // on the paper.
  const double scale = device.logicalDpiX() / 72.0;
  const QPointF origin = device.pageLayout().paintRectPoints().topLeft() * scale;
  for (std::size_t k = 0; k < pages.size(); ++k) {
    if (k > 0 && !device.newPage()) return false;
    PaintPage(painter, pages[k], scale, origin);
  }
  return painter.end();
}

std::vector<PrintedPage> PagesToPrint(std::vector<PrintedPage> pages, const QPrinter& printer) {
  if (printer.printRange() != QPrinter::PageRange || printer.fromPage() < 1) return pages;
  const auto first = static_cast<std::size_t>(printer.fromPage());
  const auto last = std::min(pages.size(), static_cast<std::size_t>(printer.toPage()));
  if (first > last) return {};
  return {pages.begin() + static_cast<std::ptrdiff_t>(first - 1),
          pages.begin() + static_cast<std::ptrdiff_t>(last)};
}

}  // namespace gridon
