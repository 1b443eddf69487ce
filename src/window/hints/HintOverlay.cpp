// The hint's outline, picture and text box, painted over the board.
#include "window/hints/HintOverlay.h"

#include <QPainter>
#include <QPen>

#include "core/Geometry.h"
#include "window/hints/HintBox.h"
#include "window/hints/StepPicturePainter.h"

namespace gridon {
namespace {

// Orange: apart from the cursor's blue, the frame's olive, the crosses' red and the marks' purple.
const QColor kOutline(255, 140, 0);
const QColor kBoxFill(255, 255, 224);
const QColor kBoxText(0, 0, 0);
constexpr int kPadding = 5;

// The overlay's origin in the drawing area: one pixel before the board's near edge; its size at
// 100 %.
constexpr int kOrigin = CellEdge(0) - 1;
constexpr int kSide = CellEdge(9) - kOrigin + 1;

QRect CellRect(const BoardCell& cell) {
  return QRect(QPoint(CellEdge(cell.X) - kOrigin, CellEdge(cell.Y) - kOrigin), QSize(41, 41));
}

}  // namespace

HintOverlay::HintOverlay(QWidget* boardArea) : QWidget(boardArea) {
  setObjectName(QStringLiteral("HintOverlay"));
  setGeometry(QRect(QPoint(kOrigin, kOrigin), QSize(kSide, kSide)));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

double HintOverlay::Zoom() const { return static_cast<double>(width()) / kSide; }

void HintOverlay::Show(const std::vector<BoardCell>& cells, const std::vector<BoardCell>& named,
                       const StepPicture* picture, const QString& text, const QString& shortText) {
  cells_ = cells;
  hasPicture_ = picture != nullptr;
  if (picture != nullptr) picture_ = *picture;
  const HintBox box = PlaceHintBox(named, text, shortText);
  textBox_ = box.Box;
  shown_ = box.Text;
  // Where it was stacked: under the notice panel, which covers the board while it shows.
  show();
  update();
}

QRect HintOverlay::TextBox() const {
  if (!isVisible()) return {};
  const double zoom = Zoom();
  const QRectF scaled(textBox_.left() * zoom, textBox_.top() * zoom, textBox_.width() * zoom,
                      textBox_.height() * zoom);
  return scaled.toAlignedRect().translated(pos());
}

void HintOverlay::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.scale(Zoom(), Zoom());
  QPen outline(kOutline);
  outline.setWidth(3);
  outline.setJoinStyle(Qt::MiterJoin);
  painter.setPen(outline);
  painter.setBrush(Qt::NoBrush);
  for (const BoardCell& cell : cells_) painter.drawRect(CellRect(cell).adjusted(3, 3, -3, -3));
  // Over the outlines, so a link runs all the way to its candidate.
  if (hasPicture_) {
    painter.save();
    painter.translate(-kOrigin, -kOrigin);
    PaintStepPicture(painter, picture_);
    painter.restore();
  }

  painter.setPen(QPen(kOutline, 2));
  painter.setBrush(kBoxFill);
  painter.drawRect(textBox_);
  painter.setPen(kBoxText);
  painter.setFont(HintBoxFont());
  // From the start of the text: the box is made to hold all of it.
  painter.drawText(textBox_.adjusted(kPadding, kPadding, -kPadding, -kPadding),
                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, shown_);
}

}  // namespace gridon
