// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

namespace wg::model {

// A pupil's guess of one walker's graph: a distance along the road for each
// tenth of a minute of the time axis, or none where nothing was drawn.
class Prediction {
 public:
  Prediction() = default;
  // Moments 0 to `tenths` (the axis's length in tenths), none drawn.
  explicit Prediction(int tenths) : metres(static_cast<std::size_t>(tenths) + 1) {}

  int Moments() const { return static_cast<int>(metres.size()); }
  // The distance at a moment, if one was drawn there.
  std::optional<double> At(int moment) const;
  void Set(int moment, double distance);
  // One piece of a stroke between two points of the graph: every moment
  // from the nearest of its start to the nearest of its end takes the
  // straight line's distance, replacing what was drawn there. Pieces drawn
  // backwards in time do the same, so the last drawn counts.
  void Draw(double fromMinutes, double fromMetres, double toMinutes, double toMetres);
  void Clear();
  bool Empty() const;

 private:
  std::vector<std::optional<double>> metres;
};

}  // namespace wg::model
