// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stage/form1.h"

namespace wg::toggles {

// Wires the click actions of the overlay toggles onto the window.
void Wire(Form1& form);

}  // namespace wg::toggles
