// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/schedule.h"
#include "stage/form1.h"

namespace wg::playback {

// The overlay update of one step of a run of the first `walkers` walkers
// (1 or 2), in the phase `phase`: reads the toggles in their fixed order and
// moves the elements of those that are checked; touches nothing else.
// `clockText` is the text the step has just put into the clock.
void UpdateOverlays(Form1& form, const model::Schedule& schedule, int step, const model::RunPhase& phase, int walkers,
                    const std::string& clockText);

}  // namespace wg::playback
