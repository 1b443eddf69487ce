// The window's persistent drawing surface: a 450 x 400 image that the board view only copies.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>

#include "ui/Surface.h"

namespace gridon {

// Draws without antialiasing, so every primitive lands on whole pixels in its exact colour.
class ImageSurface : public Surface {
 public:
  static constexpr int kWidth = 450;
  static constexpr int kHeight = 400;
  // The board's font as designed: "Courier New" bold, 15 points at 96 dots per inch.
  static constexpr double kDesignedFontSize = 15.0;

  ImageSurface();

  const QImage& Image() const { return image_; }

  void Clear() override;
  void FillBox(int x1, int y1, int x2, int y2, Colour colour) override;
  void OutlineBox(int x1, int y1, int x2, int y2, Colour colour) override;
  void Line(int x1, int y1, int x2, int y2, Colour colour) override;
  void SetTextColour(Colour colour) override;
  void SetTextPosition(int x, int y) override;
  double FontSize() const override;
  void SetFontSize(double points) override;
  void DrawText(std::string_view text) override;

 private:
  QImage image_;
  QColor textColour_;
  QPoint textPosition_;
  QFont font_;
};

}  // namespace gridon
