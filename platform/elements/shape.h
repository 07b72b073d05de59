// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "platform/elements/element.h"

namespace wg {

enum class ShapeKind { Rectangle, Circle };

// A rectangle, or a circle whose diameter is the smaller side of the box,
// centred in it; an optional 1-pixel border, an optional fill.
class Shape : public Element {
 public:
  Shape(std::string name, int index = -1) : Element(ElementKind::Shape, std::move(name), index) {}

  ShapeKind Form() const { return form; }
  std::optional<Rgb> BorderColor() const { return borderColor; }
  std::optional<Rgb> FillColor() const { return fillColor; }

  void SetForm(ShapeKind v) { Set(form, v); }
  void SetBorderColor(std::optional<Rgb> v) { Set(borderColor, v); }
  void SetFillColor(std::optional<Rgb> v) { Set(fillColor, v); }

 private:
  ShapeKind form = ShapeKind::Rectangle;
  std::optional<Rgb> borderColor = 0x000000;
  std::optional<Rgb> fillColor;
};

}  // namespace wg
