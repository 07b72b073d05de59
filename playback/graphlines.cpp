// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/graphlines.h"

namespace wg::playback {

// Shows and places the graph line of the leg a walker is on, leaving his other lines as they are.
void DrawLeg(Form1& form, const model::Schedule& schedule, int walker, int leg, double x, double y) {
  if (leg < 0) return;
  const int legs = static_cast<int>(schedule.Of().Walkers[static_cast<std::size_t>(walker)].Legs.size());
  const bool arrived = leg >= legs;
  // With 3 legs, leg 3 becomes 2 and the line runs to that leg's end, ignoring x and y.
  if (arrived) leg = legs - 1;
  Line& line = form.GraphLine(walker, leg);
  // Lines of further legs are hidden while parked.
  line.SetVisible(true);
  const model::Point start = schedule.LegStart(walker, leg);
  const model::Point end = arrived ? schedule.LegEnd(walker, leg) : model::Point{x, y};
  SetGraphLine(line, start.X, start.Y, end.X, end.Y);
}

}  // namespace wg::playback
