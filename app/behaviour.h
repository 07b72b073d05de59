// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stage/form1.h"

namespace wg {

// Every click action of the window, wired before start-up so that the reset
// that start-up performs already chooses the pen.
void WireBehaviour(Form1& form);

}  // namespace wg
