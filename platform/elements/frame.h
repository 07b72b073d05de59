// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/elements/container.h"
#include "platform/elements/element.h"

namespace wg {

// A group box with its caption at the top left; it holds other elements.
class Frame : public Element, public Container {
 public:
  Frame(std::string name, int index = -1) : Element(ElementKind::Frame, std::move(name), index), Container(static_cast<Element&>(*this)) {}

  const std::string& Caption() const { return caption; }
  Rgb BackColor() const { return backColor; }
  const FontStyle& Font() const { return font; }

  void SetCaption(std::string v) { Set(caption, v); }
  void SetBackColor(Rgb v) { Set(backColor, v); }
  void SetFont(FontStyle v) { Set(font, v); }

 private:
  std::string caption;
  Rgb backColor = 0xC0C0C0;
  FontStyle font;
};

}  // namespace wg
