// A drawing surface for tests: records every primitive as one readable line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/Surface.h"

namespace gridon::testing {

// Each override appends one line to Calls: the primitive's name, then its corners as x1,y1-x2,y2
// and its colour as Red/Green/Blue. A box from (20, 20) to (60, 60) with all channels 0 reads
// "FillBox 20,20-60,60 0/0/0".
class RecordingSurface : public Surface {
 public:
  void Clear() override { Calls.push_back("Clear"); }
  void FillBox(int x1, int y1, int x2, int y2, Colour colour) override {
    Calls.push_back("FillBox " + Corners(x1, y1, x2, y2) + " " + Rgb(colour));
  }
  void OutlineBox(int x1, int y1, int x2, int y2, Colour colour) override {
    Calls.push_back("OutlineBox " + Corners(x1, y1, x2, y2) + " " + Rgb(colour));
  }
  void Line(int x1, int y1, int x2, int y2, Colour colour) override {
    Calls.push_back("Line " + Corners(x1, y1, x2, y2) + " " + Rgb(colour));
  }
  void SetTextColour(Colour colour) override { Calls.push_back("TextColour " + Rgb(colour)); }
  void SetTextPosition(int x, int y) override {
    Calls.push_back("TextPosition " + std::to_string(x) + "," + std::to_string(y));
  }
  // Returns the size SetFontSize last stored, starting at 15, so code that reads the size back
  // sees its own setting.
  double FontSize() const override { return Points; }
  void SetFontSize(double points) override {
    Points = points;
    // std::to_string prints a double with six decimals, so a size of 15 is logged as "FontSize
    // 15.000000".
    Calls.push_back("FontSize " + std::to_string(points));
  }
  void DrawText(std::string_view text) override { Calls.push_back("Text " + std::string(text)); }
  // Mark lines put the digit text before the corners and the colour.
  void DrawMark(int x1, int y1, int x2, int y2, std::string_view digit, Colour colour) override {
    Calls.push_back("Mark " + std::string(digit) + " " + Corners(x1, y1, x2, y2) + " " +
                    Rgb(colour));
  }

  std::vector<std::string> Calls;
  double Points = 15.0;

 private:
  static std::string Corners(int x1, int y1, int x2, int y2) {
    return std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
           std::to_string(y2);
  }
  static std::string Rgb(Colour colour) {
    return std::to_string(colour.Red) + "/" + std::to_string(colour.Green) + "/" +
           std::to_string(colour.Blue);
  }
};

}  // namespace gridon::testing
