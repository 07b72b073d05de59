// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

#include "platform/elements/element.h"

namespace wg {

// A two-state box without a caption: value 0 or 1.
class CheckBox : public Element {
 public:
  CheckBox(std::string name, int index = -1) : Element(ElementKind::CheckBox, std::move(name), index) {}

  std::int16_t Value() const { return value; }
  Rgb BackColor() const { return backColor; }

  void SetBackColor(Rgb v) { Set(backColor, v); }
  // Takes the new state without running the click action.
  void SetValue(std::int16_t v) { Set(value, static_cast<std::int16_t>(v != 0 ? 1 : 0)); }

  // The user's click: the box takes its new state, then its action runs.
  void Click() {
    SetValue(value == 0 ? 1 : 0);
    if (OnClick) OnClick();
  }

  std::function<void()> OnClick;

 private:
  std::int16_t value = 0;
  Rgb backColor = 0xFFFFFF;
};

}  // namespace wg
