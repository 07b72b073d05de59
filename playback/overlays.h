// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/timeline.h"
#include "playback/runkind.h"
#include "stage/form1.h"

namespace wg::playback {

// The overlay update of one step: reads the toggles in their fixed
// order and moves the elements of those that are checked; touches nothing
// else. `clockText` is the text the step has just put into the clock.
void UpdateOverlays(Form1& form, int step, model::Phase phase, RunKind kind, const std::string& clockText);

}  // namespace wg::playback
