// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "playback/rundriver.h"
#include "stage/form1.h"

namespace wg {

// Every click action of the window, wired before start-up so that the reset
// that start-up performs already chooses the pen. Gives the window's run
// driver, for what asks whether a run stands at a stop.
std::shared_ptr<const playback::RunDriver> WireBehaviour(Form1& form);

}  // namespace wg
