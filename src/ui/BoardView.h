// The window's drawing area: shows the persistent surface and reports clicks on it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace gridon {

// A click on the drawing area itself, in the terms the play rules take: button 1 left,
// 2 right, 4 middle; shift mask 1 Shift, 2 Ctrl, 4 Alt; position in pixels.
struct BoardClick {
  int Button = 0;
  int ShiftMask = 0;
  float X = 0.0F;
  float Y = 0.0F;
};

class BoardView : public QWidget {
 public:
  BoardView(const QImage& image, QWidget* parent = nullptr);

  // Called for presses on the area itself; clicks on child controls never arrive here.
  std::function<void(const BoardClick&)> OnClick;

 protected:
  // Only copies the surface: nothing is ever drawn on request.
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const QImage& image_;
};

// Shift (1), Ctrl (2) and Alt (4) as held in `modifiers`.
int ShiftMaskOf(Qt::KeyboardModifiers modifiers);

}  // namespace gridon
