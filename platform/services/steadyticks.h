// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include "platform/services/eventpass.h"

namespace wg {

// Milliseconds on the system's monotonic clock.
class SteadyTicks : public TickCounter {
 public:
  Tick Now() const override {
    using namespace std::chrono;
    // Counted from the clock's own epoch, so a tick means something only against other ticks of
    // this clock.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  std::int64_t NanosecondsUntil(Tick deadline) const override {
    using namespace std::chrono;
    // Subtracts in nanoseconds: for tick 5 at 4.25 ms this gives 750,000, where whole ticks would
    // give 1,000,000.
    return (milliseconds(deadline) - duration_cast<nanoseconds>(steady_clock::now().time_since_epoch())).count();
  }
};

}  // namespace wg
