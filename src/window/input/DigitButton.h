// One digit button: a flat face in its background colour, a one-pixel border and its caption.
#pragma once

#include <QColor>
#include <QPushButton>

namespace gridon {

// Painted by itself rather than by a style sheet: the style's own buttons draw a gradient
// instead of a colour, and a style sheet per button costs the start-up its parsing and a style
// of its own for each of the ten.
class DigitButton final : public QPushButton {
 public:
  explicit DigitButton(QWidget* parent);

  // The face's colour while the button is up, as set and read back by start-up.
  void SetBackgroundColour(const QColor& colour);
  QColor BackgroundColour() const { return face_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor face_{Qt::white};
};

}  // namespace gridon
