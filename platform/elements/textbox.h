// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/elements/element.h"

namespace wg {

enum class Alignment { Left, Right, Center };

// A one-line text field, white with black text; the user can type into it.
class TextBox : public Element {
 public:
  TextBox(std::string name, int index = -1) : Element(ElementKind::TextBox, std::move(name), index) {}

  const std::string& Text() const { return text; }
  Alignment Align() const { return align; }
  const FontStyle& Font() const { return font; }

  void SetText(std::string value) { Set(text, value); }
  void SetAlign(Alignment value) { Set(align, value); }
  void SetFont(FontStyle value) { Set(font, value); }

 private:
  std::string text;
  Alignment align = Alignment::Left;
  FontStyle font;
};

}  // namespace wg
