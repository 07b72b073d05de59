// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "platform/elements/element.h"

namespace wg {

// An option mark with its caption to its right. The option buttons of one
// container form one group with exactly one selected.
class OptionButton : public Element {
 public:
  OptionButton(std::string name, int index = -1) : Element(ElementKind::OptionButton, std::move(name), index) {}

  const std::string& Caption() const { return caption; }
  Rgb BackColor() const { return backColor; }
  const FontStyle& Font() const { return font; }
  bool Value() const { return value; }

  void SetCaption(std::string v) { Set(caption, v); }
  void SetBackColor(Rgb v) { Set(backColor, v); }
  void SetFont(FontStyle v) { Set(font, v); }

  // Makes this the selected option of its group and raises the click with
  // its index, also when it was selected already: choosing an option
  // always means the same thing, whether it was chosen before or not.
  void Select();

  std::function<void(int index)> OnClick;

 private:
  std::string caption;
  Rgb backColor = 0xFFFFFF;
  FontStyle font;
  bool value = false;
};

}  // namespace wg
