// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/elements/element.h"

namespace wg {

// Gives an element its fixed kind, name and index, and derives its full name and its windowed
// state from them.
Element::Element(ElementKind kind, std::string name, int index)
    : kind(kind), name(std::move(name)), index(index) {}

std::string Element::FullName() const {
  if (index < 0) return name;
  return name + "(" + std::to_string(index) + ")";
}

bool Element::Windowed() const {
  switch (kind) {
    case ElementKind::Label:
    case ElementKind::Line:
    case ElementKind::Shape:
    case ElementKind::Picture:
      return false;
    default:
      return true;
  }
}

// Each setter tells the observer on its own, so one call can raise up to four changes.
void Element::SetBox(float l, float t, float w, float h) {
  SetLeft(l);
  SetTop(t);
  SetWidth(w);
  SetHeight(h);
}

}  // namespace wg
