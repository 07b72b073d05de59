// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/eventpass.h"

namespace wg::test {

// For code that never waits: a pass does nothing, the clock stands still.
class QuietEvents : public EventPass, public TickCounter {
 public:
  void Pass(Tick) override { ++passes; }
  void PassUntilInput() override { ++passes; }
  bool Ending() const override { return ending; }
  void End() override { ending = true; }
  Tick Now() const override { return 0; }

  int passes = 0;
  bool ending = false;
};

}  // namespace wg::test
