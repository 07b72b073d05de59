// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "stage/form1.h"

namespace wg::playback {

// The display delay at the end of a step: lets the window handle its input
// until ms milliseconds have passed on the window's tick counter. With ms 0 or
// less it returns at once without a pass; with ms 1 or more it makes at least
// one, and the pass after the tick that ends the wait is still made. Returns
// at once when the program is ending.
void Delay(Form1& form, std::int32_t ms);

}  // namespace wg::playback
