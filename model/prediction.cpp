// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/prediction.h"

#include <algorithm>
#include <cmath>

namespace wg::model {

// Keeps a guessed graph as one optional distance for each tenth of a minute. Moments outside the
// axis read as undrawn and are ignored when set, and Draw turns minutes into moments and writes
// through Set.
std::optional<double> Prediction::At(int moment) const {
  if (moment < 0 || moment >= Moments()) return std::nullopt;
  return metres[static_cast<std::size_t>(moment)];
}

void Prediction::Set(int moment, double distance) {
  if (moment < 0 || moment >= Moments()) return;
  metres[static_cast<std::size_t>(moment)] = distance;
}

void Prediction::Draw(double fromMinutes, double fromMetres, double toMinutes, double toMetres) {
  const double from = fromMinutes * 10;
  const double to = toMinutes * 10;
  const int first = static_cast<int>(std::lround(std::min(from, to)));
  const int last = static_cast<int>(std::lround(std::max(from, to)));
  // Only the moments are cut to the axis; the slope stays that of the whole piece. From 1.04 to
  // 1.26 minutes this covers moments 10 to 13, and the outer two take the end points' distances.
  for (int moment = std::max(first, 0); moment <= std::min(last, Moments() - 1); ++moment) {
    // Where the piece stands still in time, its end counts.
    const double along = to == from ? 1 : std::clamp((moment - from) / (to - from), 0.0, 1.0);
    Set(moment, fromMetres + (toMetres - fromMetres) * along);
  }
}

void Prediction::Clear() { std::fill(metres.begin(), metres.end(), std::nullopt); }

bool Prediction::Empty() const {
  return std::none_of(metres.begin(), metres.end(), [](const auto& m) { return m.has_value(); });
}

}  // namespace wg::model
