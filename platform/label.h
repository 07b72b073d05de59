// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/element.h"
#include "platform/textmeasure.h"

namespace wg {

// A caption on one line on an opaque rectangle; its size follows the caption.
class Label : public Element {
 public:
  // Nothing is measured here: the box stays 0 by 0 until a caption or font is set.
  Label(std::string name, int index = -1) : Element(ElementKind::Label, std::move(name), index) {}

  const std::string& Caption() const { return caption; }
  Rgb ForeColor() const { return foreColor; }
  Rgb BackColor() const { return backColor; }
  const FontSpec& Font() const { return font; }

  void SetCaption(std::string value) {
    caption = std::move(value);
    Fit();
  }
  void SetForeColor(Rgb value) { Set(foreColor, value); }
  void SetBackColor(Rgb value) { Set(backColor, value); }
  void SetFont(FontSpec value) {
    font = value;
    Fit();
  }

 private:
  // A size set by hand lasts only until the next fit. The closing Touch reports a new caption or
  // font even when the size stays the same; when it changes, the observer is told more than once.
  void Fit() {
    const TextSize size = MeasureText(caption, font);
    SetWidth(size.Width);
    SetHeight(size.Height);
    Touch();
  }

  std::string caption;
  Rgb foreColor = 0x000000;
  Rgb backColor = 0xFFFFFF;
  FontSpec font;
};

}  // namespace wg
