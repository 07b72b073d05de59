// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/stoprule.h"

#include <cmath>

namespace wg::playback {

bool IsStop(std::string_view clockText, model::Phase phase) {
  const double m = model::ReadNumber(clockText);
  const bool multipleOfFive = m / 5 == std::floor(m / 5);
  if (phase == model::Phase::SecondLeg) return multipleOfFive && m != 50;
  return multipleOfFive;
}

}  // namespace wg::playback
