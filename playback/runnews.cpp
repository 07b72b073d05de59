// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/runnews.h"

namespace wg::playback {

std::string ClockNews(const std::string& clock) {
  // The blank before the minutes is the clock's alignment, not something to say.
  const std::size_t first = clock.find_first_not_of(' ');
  return (first == std::string::npos ? std::string() : clock.substr(first)) + " 分";
}

std::string EndNews(const std::string& clock) { return ClockNews(clock) + "、終わり"; }

}  // namespace wg::playback
