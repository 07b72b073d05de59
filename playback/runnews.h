// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace wg::playback {

// What a screen reader is told of a run: the clock with its unit, "5.0 分".
std::string ClockNews(const std::string& clock);
// The run's end: "50.0 分、終わり".
std::string EndNews(const std::string& clock);

}  // namespace wg::playback
