// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "model/timeline.h"

namespace wg::playback {

// Whether a step of a manual run is a stop: its clock text, the one the run
// made for the step, shows a whole multiple of five minutes, and it is not the
// 50.0 of the second leg.
bool IsStop(std::string_view clockText, model::Phase phase);

}  // namespace wg::playback
