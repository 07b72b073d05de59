// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "platform/elements/element.h"

namespace wg {

// A push button whose whole face is its background colour.
class Button : public Element {
 public:
  Button(std::string name, int index = -1) : Element(ElementKind::Button, std::move(name), index) {}

  const std::string& Caption() const { return caption; }
  Rgb BackColor() const { return backColor; }
  const FontStyle& Font() const { return font; }
  bool Enabled() const { return enabled; }

  void SetCaption(std::string value) { Set(caption, value); }
  void SetBackColor(Rgb value) { Set(backColor, value); }
  void SetFont(FontStyle value) { Set(font, value); }
  void SetEnabled(bool value) { Set(enabled, value); }

  // The user's click: a disabled button ignores it.
  void Click() {
    if (enabled && OnClick) OnClick();
  }

  std::function<void()> OnClick;

 private:
  std::string caption;
  Rgb backColor = 0xC0C0C0;
  FontStyle font;
  bool enabled = true;
};

}  // namespace wg
