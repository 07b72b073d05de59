// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace wg::playback {

// Whether a step of a manual run is a stop: its clock text, the one the run
// made for the step, shows a whole multiple of `every` minutes, and it is not
// the run's last step, which shows `lastMinutes`.
bool IsStop(std::string_view clockText, double every, double lastMinutes);

}  // namespace wg::playback
