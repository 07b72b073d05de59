// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "stage/form1.h"

namespace wg {

struct ControlName {
  const Element* Control;
  std::string Name;
};

// The name a listener hears for each control, one that tells it apart from
// the others: the caption, with the frame's caption before it where
// captions repeat, or the label beside a control that shows none.
std::vector<ControlName> ControlNames(const Form1& form);

}  // namespace wg
