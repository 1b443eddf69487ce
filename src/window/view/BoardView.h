// The window's drawing area: shows the persistent surface and reports clicks on it.
#pragma once

#include <QWidget>
#include <functional>

#include "window/view/ImageSurface.h"

namespace gridon {

// A click on the drawing area itself, in the terms the play rules take: button 1 left,
// 2 right, 4 middle; shift mask 1 Shift, 2 Ctrl, 4 Alt; position in pixels.
struct BoardClick {
  int Button = 0;
  int ShiftMask = 0;
  float X = 0.0F;
  float Y = 0.0F;
};

// Keeps the surface at the screen's device pixel ratio: when the window comes to a screen with
// another ratio, the surface paints its picture again in that screen's pixels.
class BoardView : public QWidget {
 public:
  explicit BoardView(ImageSurface& surface, QWidget* parent = nullptr);

  // Shows the board `zoom` times as large (1, 1.5 or 2), drawn through the surface at the
  // screen's ratio times the zoom, exactly as a screen of that scale would show it.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }

  // Called for presses on the area itself; clicks on child controls never arrive here.
  std::function<void(const BoardClick&)> OnClick;

 protected:
  bool event(QEvent* event) override;
  // Only copies the surface: nothing is ever drawn on request.
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ImageSurface& surface_;
  double zoom_ = 1.0;
};

// Shift (1), Ctrl (2) and Alt (4) as held in `modifiers`.
int ShiftMaskOf(Qt::KeyboardModifiers modifiers);

}  // namespace gridon
