// The drawing surface the board renderer paints on: boxes, lines and text in window pixels.
#pragma once

#include <cstdint>
#include <string_view>

namespace gridon {

struct Colour {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// A persistent surface: what is drawn stays until drawn over or cleared. x grows to the right,
// y downwards. Boxes include both corners; text is placed by its top-left corner and painted
// without a background.
class Surface {
 public:
  virtual ~Surface() = default;

  // Paints everything black.
  virtual void Clear() = 0;
  virtual void FillBox(int x1, int y1, int x2, int y2, Colour colour) = 0;
  // The four one-pixel sides of the box, inside left unpainted.
  virtual void OutlineBox(int x1, int y1, int x2, int y2, Colour colour) = 0;
  virtual void Line(int x1, int y1, int x2, int y2, Colour colour) = 0;

  virtual void SetTextColour(Colour colour) = 0;
  virtual void SetTextPosition(int x, int y) = 0;
  virtual double FontSize() const = 0;
  virtual void SetFontSize(double points) = 0;
  virtual void DrawText(std::string_view text) = 0;

  // A pencil mark: `digit` in `colour`, smoothed, as tall as the box from (x1, y1) to (x2, y2)
  // allows with a pixel to spare on every side, its ink centred in the box. Marks are no text of
  // the board's own, so they leave the text colour, position and font size alone.
  virtual void DrawMark(int x1, int y1, int x2, int y2, std::string_view digit, Colour colour) = 0;
};

}  // namespace gridon
