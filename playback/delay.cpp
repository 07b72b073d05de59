// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/delay.h"

namespace wg::playback {

// The test looks at the tick read before the latest pass.
// Each pass sleeps in the toolkit's wait until input or the deadline, so with
// no input a wait is two passes: one that sleeps, one after the deadline.
void Delay(Form1& form, std::int32_t ms) {
  EventPass& events = form.Events();
  const TickCounter& ticks = form.Ticks();
  const Tick start = ticks.Now();
  Tick now = start;
  while (now - start < ms && !events.Ending()) {
    now = ticks.Now();
    events.Pass(start + ms);
  }
}

}  // namespace wg::playback
