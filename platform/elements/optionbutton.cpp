// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/elements/optionbutton.h"

#include "platform/elements/container.h"

namespace wg {

// Clears the other option buttons of the same container before setting this one, so the click
// handler finds the group settled; without a parent only this button changes.
void OptionButton::Select() {
  if (Parent() != nullptr) {
    for (Element* sibling : Parent()->Children()) {
      if (sibling != this && sibling->Kind() == ElementKind::OptionButton) {
        auto* other = static_cast<OptionButton*>(sibling);
        other->Set(other->value, false);
      }
    }
  }
  Set(value, true);
  if (OnClick) OnClick(Index());
}

}  // namespace wg
