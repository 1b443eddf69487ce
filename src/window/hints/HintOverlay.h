// What a hint shows over the board while it stands: its cells outlined and its text in a box.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "solver/Hint.h"

namespace gridon {

// Lies over the board's cells, above the drawing and below the notice panel, and lets every
// click through. Hidden while no hint shows, so the board's pixels are then the drawing's alone.
// The text box sits over the board's bottom rows, or its top rows when more of the outlined
// cells lie below; the window keeps its size.
class HintOverlay : public QWidget {
 public:
  explicit HintOverlay(QWidget* boardArea);

  void Show(const std::vector<BoardCell>& cells, const QString& text);

  // The text box, in the drawing area's pixels; empty while hidden.
  QRect TextBox() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The box for the text, in this widget's pixels.
  QRect PlaceTextBox() const;

  std::vector<BoardCell> cells_;
  QString text_;
  QRect textBox_;
};

}  // namespace gridon
