// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/elements/element.h"

namespace wg {

// An editable one-line text with a drop-down list of items.
class ComboBox : public Element {
 public:
  ComboBox(std::string name, int index = -1) : Element(ElementKind::ComboBox, std::move(name), index) {}

  const std::string& Text() const { return text; }
  const std::vector<std::string>& Items() const { return items; }
  const FontStyle& Font() const { return font; }

  void SetText(std::string v) { Set(text, v); }
  void SetItems(std::vector<std::string> v) { Set(items, v); }
  void SetFont(FontStyle v) { Set(font, v); }

 private:
  std::string text;
  std::vector<std::string> items;
  FontStyle font;
};

}  // namespace wg
