// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/elements/element.h"

namespace wg {

// A bitmap stretched to fill the box; the bitmap is named by its resource.
class Picture : public Element {
 public:
  Picture(std::string name, int index = -1) : Element(ElementKind::Picture, std::move(name), index) {}

  const std::string& Resource() const { return resource; }
  void SetResource(std::string v) { Set(resource, v); }

 private:
  std::string resource;
};

}  // namespace wg
