// A hint's picture painted over the board. Candidates sit where the board draws pencil marks, so
// a link ends on the very mark it joins.
#include "window/hints/StepPicturePainter.h"

#include <QPainter>
#include <QPen>

#include "core/Geometry.h"
#include "solver/StepPicture.h"

namespace gridon {
namespace {

// Apart from the outline's orange, the cursor's blue, the marks' violet and the crosses' red.
const QColor kCandidateFill(200, 240, 200);
const QColor kSecondColourFill(190, 215, 255);
const QColor kStruck(210, 0, 0);
const QColor kLink(0, 110, 60);
const QColor kBaseLine(0, 110, 60, 90);
const QColor kCoverLine(210, 0, 0, 70);
const QColor kClash(210, 0, 0, 60);

// Where the board draws pencil mark d of cell t: its 9-pixel square.
constexpr int kMarkInset = 7;
constexpr int kMarkPitch = 9;

QRectF MarkSquare(int t, int d) {
  const double left = CellEdge(t / 9) + kMarkInset + kMarkPitch * ((d - 1) % 3);
  const double top = CellEdge(t % 9) + kMarkInset + kMarkPitch * ((d - 1) / 3);
  return QRectF(left, top, kMarkPitch, kMarkPitch);
}

QRectF HouseBand(int h) {
  const auto cell = [](int t) { return QRectF(CellEdge(t / 9) + 1, CellEdge(t % 9) + 1, 39, 39); };
  // The house's first and last cells span it.
  const int first = h < 9 ? h : h < 18 ? (h - 9) * 9 : ((h - 18) % 3) * 27 + ((h - 18) / 3) * 3;
  const int last = h < 9 ? 72 + h : h < 18 ? (h - 9) * 9 + 8 : first + 18 + 2;
  return cell(first).united(cell(last));
}

void PaintCandidate(QPainter& painter, Candidate c, const QColor& fill) {
  const QRectF square = MarkSquare(c.Cell, c.Digit);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawEllipse(square.adjusted(-1, -1, 1, 1));
  painter.setPen(Qt::black);
  painter.drawText(square, Qt::AlignCenter, QString::number(c.Digit));
}

}  // namespace

void PaintStepPicture(QPainter& painter, const StepPicture& picture) {
  painter.save();
  // Exact colours, as the board has them.
  painter.setRenderHint(QPainter::Antialiasing, false);
  QFont font = painter.font();
  font.setPixelSize(8);
  painter.setFont(font);
  for (const int h : picture.BaseHouses) painter.fillRect(HouseBand(h), kBaseLine);
  for (const int h : picture.CoverHouses) painter.fillRect(HouseBand(h), kCoverLine);
  if (picture.ClashHouse >= 0) painter.fillRect(HouseBand(picture.ClashHouse), kClash);
  for (const ChainLink& link : picture.Links) {
    QPen pen(kLink, 1.5, link.Strong ? Qt::SolidLine : Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(MarkSquare(link.From.Cell, link.From.Digit).center(),
                     MarkSquare(link.To.Cell, link.To.Digit).center());
  }
  for (const Candidate& c : picture.Candidates) {
    bool second = false;
    for (const Candidate& s : picture.SecondColour) second = second || s == c;
    PaintCandidate(painter, c, second ? kSecondColourFill : kCandidateFill);
  }
  for (const Candidate& e : picture.Eliminations) {
    const QRectF square = MarkSquare(e.Cell, e.Digit);
    painter.setPen(kStruck);
    painter.drawText(square, Qt::AlignCenter, QString::number(e.Digit));
    painter.setPen(QPen(kStruck, 1.5));
    painter.drawLine(square.bottomLeft(), square.topRight());
  }
  painter.restore();
}

}  // namespace gridon
