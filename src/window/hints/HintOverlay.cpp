// The hint's outline and text box, painted over the board.
#include "window/hints/HintOverlay.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include "core/Geometry.h"

namespace gridon {
namespace {

// Orange: apart from the cursor's blue, the frame's olive, the crosses' red and the marks' purple.
const QColor kOutline(255, 140, 0);
const QColor kBoxFill(255, 255, 224);
const QColor kBoxText(0, 0, 0);
constexpr int kPadding = 6;
constexpr int kMargin = 4;

// The overlay's origin in the drawing area: one pixel before the board's near edge.
constexpr int kOrigin = CellEdge(0) - 1;

QRect CellRect(const BoardCell& cell) {
  return QRect(QPoint(CellEdge(cell.X) - kOrigin, CellEdge(cell.Y) - kOrigin), QSize(41, 41));
}

QFont BoxFont() {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPointSizeF(10.5);
  return font;
}

}  // namespace

HintOverlay::HintOverlay(QWidget* boardArea) : QWidget(boardArea) {
  setObjectName(QStringLiteral("HintOverlay"));
  setGeometry(QRect(QPoint(kOrigin, kOrigin), QPoint(CellEdge(9), CellEdge(9))));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void HintOverlay::Show(const std::vector<BoardCell>& cells, const QString& text) {
  cells_ = cells;
  text_ = text;
  textBox_ = PlaceTextBox();
  // Where it was stacked: under the notice panel, which covers the board while it shows.
  show();
  update();
}

QRect HintOverlay::TextBox() const {
  return isVisible() ? textBox_.translated(kOrigin, kOrigin) : QRect();
}

QRect HintOverlay::PlaceTextBox() const {
  const int width = this->width() - 2 * kMargin;
  const QFontMetrics metrics(BoxFont());
  const QRect needed =
      metrics.boundingRect(QRect(0, 0, width - 2 * kPadding, height()), Qt::TextWordWrap, text_);
  const int boxHeight = needed.height() + 2 * kPadding;
  const QRect bottom(kMargin, height() - kMargin - boxHeight, width, boxHeight);
  const QRect top(kMargin, kMargin, width, boxHeight);
  int coveredBelow = 0;
  int coveredAbove = 0;
  for (const BoardCell& cell : cells_) {
    coveredBelow += bottom.intersects(CellRect(cell)) ? 1 : 0;
    coveredAbove += top.intersects(CellRect(cell)) ? 1 : 0;
  }
  return coveredBelow <= coveredAbove ? bottom : top;
}

void HintOverlay::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen outline(kOutline);
  outline.setWidth(3);
  outline.setJoinStyle(Qt::MiterJoin);
  painter.setPen(outline);
  painter.setBrush(Qt::NoBrush);
  for (const BoardCell& cell : cells_) painter.drawRect(CellRect(cell).adjusted(3, 3, -3, -3));

  painter.setPen(QPen(kOutline, 2));
  painter.setBrush(kBoxFill);
  painter.drawRect(textBox_);
  painter.setPen(kBoxText);
  painter.setFont(BoxFont());
  painter.drawText(textBox_.adjusted(kPadding, kPadding, -kPadding, -kPadding),
                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text_);
}

}  // namespace gridon
