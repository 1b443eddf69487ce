// The column of ten digit buttons.
#include "window/input/DigitColumn.h"

#include <QFont>
#include <QString>
#include <cmath>

namespace gridon {
namespace {

// Light yellow.
const QColor kButtonColour(255, 255, 127);

// Widget geometry is in whole pixels: a fractional top is stored rounded to the nearest one.
int WholePixels(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

DigitButtons CreateDigitButtons(QWidget* parent) {
  DigitButtons buttons{};
  QFont font = parent->font();
  font.setBold(true);
  font.setPointSizeF(11.0);
  for (int k = 0; k < 10; ++k) {
    auto* button = new DigitButton(parent);
    button->setObjectName(QStringLiteral("DigitButton%1").arg(k));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(font);
    buttons[static_cast<std::size_t>(k)] = button;
  }
  return buttons;
}

void LayOutDigitColumn(const DigitButtons& buttons, int left, int nearEdge, int farEdge) {
  for (int k = 0; k < 10; ++k) {
    // Tops fall at tenths of the span, rounded half away from zero: near 10 and far 415 give 10,
    // 50.5 rounded to 51, then 91.
    const float top =
        static_cast<float>(nearEdge + k * static_cast<double>(farEdge - nearEdge) / 10.0);
    buttons[static_cast<std::size_t>(k)]->move(left, WholePixels(top));
  }
  // The first gap sets every width; each height but the last is then its own gap to the next top,
  // so tops 10, 51, 91 give heights 41 and 40, all 41 wide, and the last button stays square.
  const int h = buttons[1]->y() - buttons[0]->y();
  for (int k = 0; k < 10; ++k) {
    DigitButton* button = buttons[static_cast<std::size_t>(k)];
    button->resize(h, h);
    button->SetBackgroundColour(kButtonColour);
    button->setText(QString::number(k));
    if (k < 9) {
      const int nextTop = buttons[static_cast<std::size_t>(k) + 1]->y();
      button->resize(button->width(), nextTop - button->y());
    }
    // Each in turn goes to the top of its siblings, so the whole column ends above the parent's
    // other children.
    button->raise();
  }
}

}  // namespace gridon
