// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/elements/container.h"

#include <algorithm>
#include <cassert>

namespace wg {

// Keeps the children in stacking order as plain pointers, which the container does not own, and
// sets the parent of each element it takes in.
void Container::Add(Element& child) {
  child.parent = this;
  children.push_back(&child);
}

void Container::AddBehind(Element& child, const Element& anchor) {
  child.parent = this;
  auto at = std::find(children.begin(), children.end(), &anchor);
  assert(at != children.end());
  ++at;
  while (at != children.end() && (*at)->Name() == anchor.Name()) ++at;
  children.insert(at, &child);
}

void Container::Restack(const std::vector<Element*>& frontToBack) {
  std::vector<Element*> rest;
  for (Element* child : children) {
    if (std::find(frontToBack.begin(), frontToBack.end(), child) == frontToBack.end()) rest.push_back(child);
  }
  // The given list is taken as it stands, so it must name only children of this container, each
  // once.
  children = frontToBack;
  children.insert(children.end(), rest.begin(), rest.end());
}

}  // namespace wg
