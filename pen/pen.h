// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stage/form1.h"

namespace wg::pen {

// Wires the pen palette and the mouse on the canvas onto the window.
void Wire(Form1& form);

}  // namespace wg::pen
