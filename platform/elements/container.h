// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "platform/elements/element.h"

namespace wg {

// Holds elements. The order of the children is the stacking order, front
// first; a view paints the windowless ones from the back to the front and
// puts the windowed ones above them all.
class Container {
 public:
  explicit Container(Element& self) : self(self) {}
  virtual ~Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  Element& Self() const { return self; }
  const std::vector<Element*>& Children() const { return children; }

  // Adds at the back of the stacking order.
  void Add(Element& child);
  // Puts `child` directly behind `anchor`, or behind whatever was put behind
  // it before, so copies of an array member line up behind their model.
  void AddBehind(Element& child, const Element& anchor);
  // Orders the given children front to back; the others keep their order
  // behind them.
  void Restack(const std::vector<Element*>& frontToBack);

 private:
  Element& self;
  std::vector<Element*> children;
};

}  // namespace wg
