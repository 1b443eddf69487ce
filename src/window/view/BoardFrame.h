// The window's central area: the drawing area in it at the largest scale that fits, so that the
// board grows and shrinks as the player drags the window's edges.
#pragma once

#include <QSize>
#include <QWidget>
#include <functional>

namespace gridon {

// Holds the drawing area centred, on black. At rest it is exactly the drawing area's size, so
// nothing of it shows; dragged larger, it tells OnScale the largest scale, in eighths from 100 %
// to 300 %, at which the drawing area fits.
class BoardFrame : public QWidget {
 public:
  explicit BoardFrame(QWidget* parent);

  // The drawing area, a child of this frame.
  void Hold(QWidget& area) { area_ = &area; }
  // The frame's size with the drawing area at `eighths`.
  static QSize SizeAt(int eighths);
  // The scale the frame's size was last found to fit.
  int Eighths() const { return eighths_; }
  // Takes `eighths` as the scale in force without asking OnScale, as a zoom step does.
  void ScaledTo(int eighths);

  std::function<void(int eighths)> OnScale;

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Centre();

  QWidget* area_ = nullptr;
  int eighths_;
};

}  // namespace gridon
