// Scaling the drawing area's controls with the zoom.
#include "window/view/ZoomedControls.h"

#include <QFont>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace gridon {
namespace {

// Each control keeps its 100 % geometry and font under these properties, recorded only once, so
// every zoom scales from those values rather than from the last zoom.
constexpr const char* kPlaceAt100 = "gridonPlaceAt100";
constexpr const char* kFontAt100 = "gridonFontAt100";

// Rounds to the nearest whole pixel: edge 17 at zoom 1.5 gives 25.5, which becomes 26.
int Scaled(int edge, double zoom) { return static_cast<int>(std::lround(edge * zoom)); }

}  // namespace

void ZoomControls(QWidget& area, double zoom) {
  const QList<QWidget*> controls = area.findChildren<QWidget*>();
  // All remembered before any is changed: a child's font follows its parent's until set.
  for (QWidget* control : controls) {
    if (!control->property(kPlaceAt100).isValid()) {
      control->setProperty(kPlaceAt100, control->geometry());
      control->setProperty(kFontAt100, control->font());
    }
  }
  for (QWidget* control : controls) {
    const QRect place = control->property(kPlaceAt100).toRect();
    const int left = Scaled(place.left(), zoom);
    const int top = Scaled(place.top(), zoom);
    // The width is the difference of two rounded edges. With left 10, width 15 and zoom 1.5, the
    // left edge is 15 and the right edge is 38, so the width is 23, and a neighbour starting at 25
    // also starts at 38.
    control->setGeometry(left, top, Scaled(place.left() + place.width(), zoom) - left,
                         Scaled(place.top() + place.height(), zoom) - top);
    QFont font = control->property(kFontAt100).value<QFont>();
    // Pixel-sized fonts are scaled and rounded but kept at least 1 pixel; point-sized fonts are
    // scaled without rounding.
    if (font.pixelSize() > 0) {
      font.setPixelSize(std::max(1, Scaled(font.pixelSize(), zoom)));
    } else {
      font.setPointSizeF(font.pointSizeF() * zoom);
    }
    control->setFont(font);
  }
}

}  // namespace gridon
