// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "stage/form1.h"

namespace wg {

// What a screen reader calls a control, and what it adds after the name.
struct ReaderName {
  const Element* element;
  std::string name;
  std::string description;
};

// The name of every control that takes the focus, worked out from the
// layout's captions, so that a window or a page drawn from other captions
// names its controls after them: a control with no caption of its own is
// named by the label beside it; where captions repeat, what comes before
// tells them apart (the frame's caption before a run button's, the toggle
// above before a "値", each pen's row after its colour).
std::vector<ReaderName> ReaderNames(const Form1& form);

// The name of the pen palette, which a reader hears as one group.
std::string PaletteName();

// What the canvas shows now: the walkers whose graph lines stand on it.
std::string GraphDescription(const Form1& form);

}  // namespace wg
