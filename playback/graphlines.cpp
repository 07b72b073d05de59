// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/graphlines.h"

namespace wg::playback {
namespace {

// A leg's line is drawn up to its last step, a step short of where the next
// leg's line starts. Where a step is a pixel, as on the lake's axis, the two
// meet; where it is wider the graph would break at the turn (a step of a
// 2-minute axis is 30 pixels), so the line of the leg before, drawn in this
// walk, runs on to where that leg ended.
void FinishLegBefore(Form1& form, const model::Schedule& schedule, int walker, int leg) {
  if (schedule.MinuteX(0.1) - schedule.MinuteX(0) <= 1 + 1e-9) return;
  Line& before = form.GraphLine(walker, leg - 1);
  const model::Point start = schedule.LegStart(walker, leg - 1);
  if (!before.Visible() || before.X1() != static_cast<float>(start.X) || before.Y1() != static_cast<float>(start.Y)) {
    return;
  }
  const model::Point end = schedule.LegEnd(walker, leg - 1);
  SetGraphLine(before, start.X, start.Y, end.X, end.Y);
}

}  // namespace

void DrawLeg(Form1& form, const model::Schedule& schedule, int walker, int leg, double x, double y) {
  if (leg < 0) return;
  const int legs = static_cast<int>(schedule.Of().Walkers[static_cast<std::size_t>(walker)].Legs.size());
  const bool arrived = leg >= legs;
  if (arrived) leg = legs - 1;
  Line& line = form.GraphLine(walker, leg);
  // Lines of further legs are hidden while parked.
  line.SetVisible(true);
  const model::Point start = schedule.LegStart(walker, leg);
  const model::Point end = arrived ? schedule.LegEnd(walker, leg) : model::Point{x, y};
  SetGraphLine(line, start.X, start.Y, end.X, end.Y);
  if (leg > 0) FinishLegBefore(form, schedule, walker, leg);
}

}  // namespace wg::playback
