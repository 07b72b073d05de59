// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/elements/element.h"

namespace wg {

// A straight segment from (X1, Y1) to (X2, Y2).
class Line : public Element {
 public:
  Line(std::string name, int index = -1) : Element(ElementKind::Line, std::move(name), index) {}

  float X1() const { return x1; }
  float Y1() const { return y1; }
  float X2() const { return x2; }
  float Y2() const { return y2; }
  float BorderWidth() const { return borderWidth; }
  Rgb Color() const { return color; }
  bool Dashed() const { return dashed; }

  void SetX1(float v) { Set(x1, v); }
  void SetY1(float v) { Set(y1, v); }
  void SetX2(float v) { Set(x2, v); }
  void SetY2(float v) { Set(y2, v); }
  // The coordinates change one by one, so an observer can be told up to four times and see a
  // half-moved line in between.
  void SetEnds(float ax1, float ay1, float ax2, float ay2) {
    SetX1(ax1);
    SetY1(ay1);
    SetX2(ax2);
    SetY2(ay2);
  }
  void SetBorderWidth(float v) { Set(borderWidth, v); }
  void SetColor(Rgb v) { Set(color, v); }
  void SetDashed(bool v) { Set(dashed, v); }

  // A copy with another index, hidden until it is made visible.
  void CopyFrom(const Line& model) {
    // Name, index, parent and the element's own box are not copied. Going through the setters
    // tells an observer of each value that differs.
    SetEnds(model.x1, model.y1, model.x2, model.y2);
    SetBorderWidth(model.borderWidth);
    SetColor(model.color);
    SetDashed(model.dashed);
    SetVisible(false);
  }

 private:
  // The ends are kept apart from the element's box: moving them leaves Left, Top, Width and Height
  // as they were.
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
  float borderWidth = 1;
  Rgb color = 0x000000;
  bool dashed = false;
};

}  // namespace wg
