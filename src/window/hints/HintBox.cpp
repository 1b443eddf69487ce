// Where a hint's text box goes.
#include "window/hints/HintBox.h"

#include <QFont>
#include <QFontMetrics>
#include <array>

#include "core/Geometry.h"

namespace gridon {
namespace {

constexpr int kPadding = 5;
constexpr int kMostLines = 4;
// The overlay's origin in the drawing area: one pixel before the board's near edge.
constexpr int kOrigin = CellEdge(0) - 1;

int Edge(int i) { return CellEdge(i) - kOrigin; }

QFont BoxFont() {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPointSizeF(10.5);
  return font;
}

// The height `text` needs wrapped to `width`, and whether it fits in four lines.
int TextHeight(const QString& text, int width, bool& fits) {
  const QFontMetrics metrics(BoxFont());
  const QRect needed =
      metrics.boundingRect(QRect(0, 0, width - 2 * kPadding, 10000), Qt::TextWordWrap, text);
  fits = needed.height() <= kMostLines * metrics.lineSpacing();
  return needed.height() + 2 * kPadding;
}

}  // namespace

QFont HintBoxFont() { return BoxFont(); }

HintBox PlaceHintBox(const std::vector<BoardCell>& named, const QString& text,
                     const QString& shortText) {
  std::array<std::array<bool, 9>, 9> taken{};
  for (const BoardCell& c : named)
    taken[static_cast<std::size_t>(c.X)][static_cast<std::size_t>(c.Y)] = true;
  // The cells of columns x1..x2 and rows y1..y2, as pixels, the board's lines inside.
  const auto block = [](int x1, int y1, int x2, int y2) {
    return QRect(QPoint(Edge(x1) + 2, Edge(y1) + 2), QPoint(Edge(x2 + 1) - 2, Edge(y2 + 1) - 2));
  };
  const auto free = [&](int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; ++x) {
      for (int y = y1; y <= y2; ++y) {
        if (taken[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) return false;
      }
    }
    return true;
  };
  // The text for a width: the whole sentence in four lines, else the summary.
  const auto fit = [&](int width, int& height, QString& shown) {
    bool fits = false;
    height = TextHeight(text, width, fits);
    shown = text;
    if (fits) return;
    height = TextHeight(shortText, width, fits);
    shown = shortText;
  };
  int height = 0;
  QString shown;
  fit(block(0, 0, 8, 0).width(), height, shown);
  // The rows whose cells hold it, the lines between them included.
  const auto rowsFor = [&](int needed) {
    int count = 1;
    while (count < 9 && block(0, 0, 0, count - 1).height() < needed) ++count;
    return count;
  };
  const int rows = rowsFor(height);
  // Full bands of rows, the lowest first, then from the top; the box sits at the band's far side.
  for (int y2 = 8; y2 >= 0; --y2) {
    const int y1 = y2 - rows + 1;
    if (y1 < 0) break;
    if (!free(0, y1, 8, y2)) continue;
    QRect band = block(0, y1, 8, y2);
    band.setTop(band.bottom() - height + 1);
    return {band, shown};
  }
  // A narrower block of free cells, the widest first.
  for (int width = 8; width >= 3; --width) {
    for (int y2 = 8; y2 >= 0; --y2) {
      for (int x1 = 0; x1 + width <= 9; ++x1) {
        int h = 0;
        QString s;
        fit(block(x1, 0, x1 + width - 1, 0).width(), h, s);
        const int need = rowsFor(h);
        const int y1 = y2 - need + 1;
        if (y1 < 0 || !free(x1, y1, x1 + width - 1, y2)) continue;
        QRect box = block(x1, y1, x1 + width - 1, y2);
        box.setTop(box.bottom() - h + 1);
        return {box, s};
      }
    }
  }
  // Nowhere free: under the board's last row, over its lower edge.
  QRect box = block(0, 8, 8, 8);
  box.setTop(Edge(9) - height);
  box.setBottom(Edge(9) - 1);
  return {box, shown};
}

}  // namespace gridon
