// The column of ten digit buttons.
#include "ui/DigitColumn.h"

#include <QFont>
#include <QString>
#include <cmath>

namespace gridon {
namespace {

// A plain light-yellow face; the style sheet needs a border of its own or the style paints a
// gradient instead of the colour.
constexpr const char* kButtonStyle =
    "QPushButton { background-color: rgb(255, 255, 127); color: black;"
    " border: 1px solid rgb(128, 128, 64); }"
    "QPushButton:pressed { background-color: rgb(223, 223, 96); }";

// Widget geometry is in whole pixels: a fractional top is stored rounded to the nearest one.
int WholePixels(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

DigitButtons CreateDigitButtons(QWidget* parent) {
  DigitButtons buttons{};
  QFont font = parent->font();
  font.setBold(true);
  font.setPointSizeF(11.0);
  for (int k = 0; k < 10; ++k) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("DigitButton%1").arg(k));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(font);
    buttons[static_cast<std::size_t>(k)] = button;
  }
  return buttons;
}

void LayOutDigitColumn(const DigitButtons& buttons, int left, int nearEdge, int farEdge) {
  for (int k = 0; k < 10; ++k) {
    const float top =
        static_cast<float>(nearEdge + k * static_cast<double>(farEdge - nearEdge) / 10.0);
    buttons[static_cast<std::size_t>(k)]->move(left, WholePixels(top));
  }
  const int h = buttons[1]->y() - buttons[0]->y();
  for (int k = 0; k < 10; ++k) {
    QPushButton* button = buttons[static_cast<std::size_t>(k)];
    button->resize(h, h);
    button->setStyleSheet(QString::fromLatin1(kButtonStyle));
    button->setText(QString::number(k));
    if (k < 9) {
      const int nextTop = buttons[static_cast<std::size_t>(k) + 1]->y();
      button->resize(button->width(), nextTop - button->y());
    }
    button->raise();
  }
}

}  // namespace gridon
