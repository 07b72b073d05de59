// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/stoprule.h"

#include <cmath>

#include "model/timeline.h"

namespace wg::playback {

bool IsStop(std::string_view clockText, double every, double lastMinutes) {
  const double m = model::ReadNumber(clockText);
  const double parts = m / every;
  // A stop every 5 minutes divides exactly; an interval such as 2.5 or 0.3
  // may miss a whole number by a rounding error.
  const bool multiple = parts == std::floor(parts) || std::abs(parts - std::round(parts)) < 1e-9;
  return multiple && m != lastMinutes;
}

}  // namespace wg::playback
