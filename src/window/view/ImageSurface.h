// The window's persistent drawing surface: the 450 x 400 drawing area as an image at the
// screen's resolution, which the board view only copies.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/PixelMapping.h"
#include "board/Surface.h"

namespace gridon {

// Takes window pixels and paints device pixels without antialiasing, so every primitive lands
// on whole device pixels in its exact colour; text is rendered at the device's resolution. At a
// device pixel ratio of 1 the image holds exactly the window pixels.
//
// The surface also records what it has drawn since it was last cleared, minus what later boxes
// have painted over, so that it can paint the same picture again at another device pixel ratio
// (the window moved to another screen) without the board being redrawn.
class ImageSurface : public Surface {
 public:
  static constexpr int kWidth = 450;
  static constexpr int kHeight = 400;
  // The board's font as designed: "Courier New" bold, 15 points at 96 dots per inch.
  static constexpr double kDesignedFontSize = 15.0;

  ImageSurface();

  // Device pixels: kWidth x kHeight at a ratio of 1.
  const QImage& Image() const { return image_; }
  double DevicePixelRatio() const { return ratio_; }
  // Paints the picture again for a screen with `ratio` device pixels per window pixel.
  void SetDevicePixelRatio(double ratio);
  // The window pixel under a point given in window coordinates, as a screen with the current
  // ratio delivers them: the pixel that shows the device pixel under the point.
  QPoint PixelAt(QPointF windowPoint) const;
  // The device pixels of the window pixels from (x1, y1) to (x2, y2), both included.
  QRect DeviceBox(int x1, int y1, int x2, int y2) const;
  // How many drawings the record holds.
  std::size_t RecordedDrawings() const { return drawings_.size(); }

  void Clear() override;
  void FillBox(int x1, int y1, int x2, int y2, Colour colour) override;
  void OutlineBox(int x1, int y1, int x2, int y2, Colour colour) override;
  void Line(int x1, int y1, int x2, int y2, Colour colour) override;
  void SetTextColour(Colour colour) override;
  void SetTextPosition(int x, int y) override;
  double FontSize() const override;
  void SetFontSize(double points) override;
  void DrawText(std::string_view text) override;
  void DrawMark(int x1, int y1, int x2, int y2, std::string_view digit, Colour colour) override;

 private:
  // One primitive as drawn, with the settings it used.
  struct Drawing {
    enum class Kind { Fill, Outline, Line, Text, Mark };
    Kind What = Kind::Fill;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    QColor Colour;
    double FontSize = 0.0;
    std::string Text;
    // The window pixels it may have painted.
    QRect Footprint;
  };

  void RecordShape(Drawing::Kind kind, int x1, int y1, int x2, int y2, Colour colour);
  void Record(Drawing drawing);
  // Returns the window pixels the drawing may have painted.
  QRect Paint(const Drawing& drawing);
  void PaintBox(int x1, int y1, int x2, int y2, const QColor& colour);
  QRect PaintLine(const Drawing& drawing);
  QRect PaintText(const Drawing& drawing);
  QRect PaintMark(const Drawing& drawing);
  // The largest mark font whose digits fit a box of `size` device pixels.
  QFont MarkFont(QSize size);
  void Allocate();

  double ratio_ = 1.0;
  AxisMapping columns_{kWidth};
  AxisMapping rows_{kHeight};
  QImage image_;
  std::vector<Drawing> drawings_;
  QColor textColour_;
  QPoint textPosition_;
  QFont font_;
  // Mark fonts by the device size of their box; a ratio brings a few sizes at most.
  std::map<std::pair<int, int>, QFont> markFonts_;
};

}  // namespace gridon
