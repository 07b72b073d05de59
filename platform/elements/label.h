// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/elements/element.h"
#include "platform/services/textmeasure.h"

namespace wg {

// A caption on one line on an opaque rectangle; its size follows the caption,
// no wider than its room where it has one: a caption wider than that is
// fitted into it.
class Label : public Element {
 public:
  Label(std::string name, int index = -1) : Element(ElementKind::Label, std::move(name), index) {}

  const std::string& Caption() const { return caption; }
  Rgb ForeColor() const { return foreColor; }
  Rgb BackColor() const { return backColor; }
  const FontStyle& Font() const { return font; }

  void SetCaption(std::string value) {
    caption = std::move(value);
    Fit();
  }
  void SetForeColor(Rgb value) { Set(foreColor, value); }
  void SetBackColor(Rgb value) { Set(backColor, value); }
  void SetFont(FontStyle value) {
    font = value;
    Fit();
  }
  // The most the box may be wide; 0 for no bound.
  float Room() const { return room; }
  void SetRoom(float value) {
    room = value;
    Fit();
  }

 private:
  void Fit() {
    const TextSize size = MeasureText(caption, font);
    SetWidth(room > 0 && size.Width > room ? room : size.Width);
    SetHeight(size.Height);
    Touch();
  }

  std::string caption;
  Rgb foreColor = 0x000000;
  Rgb backColor = 0xFFFFFF;
  FontStyle font;
  float room = 0;
};

}  // namespace wg
