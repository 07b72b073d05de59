// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/instantgraph.h"

#include <memory>

#include "model/timeline.h"
#include "playback/graphlines.h"

namespace wg::playback {

// The same phases on the one StepCounter as a run of every walker; nothing
// in them yields, so nothing can change the counter between their steps.
void InstantGraph(Form1& form) {
  form.Reset();
  const std::shared_ptr<const model::Schedule> schedule = form.Schedule();
  const model::Schedule& s = *schedule;
  const int walkers = s.Walkers();
  int& i = form.StepCounter;
  // P's third line is thinner only where it may run along Q's.
  if (walkers == 1 && s.Of().Walkers[0].Legs.size() >= 3) form.Line12.SetBorderWidth(5);
  for (const model::RunPhase& phase : s.Phases(walkers)) {
    for (i = phase.First; i >= phase.Last; --i) {
      for (int w = 0; w < walkers; ++w) {
        const int leg = phase.Legs[static_cast<std::size_t>(w)];
        DrawLeg(form, s, w, leg, s.TimeX(i), model::TraceY(s.LegTop(w, leg, i)));
      }
    }
  }
}

}  // namespace wg::playback
