// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <QTimer>

#include "platform/services/eventpass.h"

namespace wg::qt {

// The event pass on Qt's own event loop. A pass sleeps in the toolkit's
// event wait; a precise single-shot timer armed for the whole milliseconds
// before the deadline wakes it, and the sub-millisecond rest is slept on the
// monotonic clock, so that a pass ends on its deadline and never spins.
class QtEventPass : public EventPass {
 public:
  explicit QtEventPass(const TickCounter& ticks);

  void Pass(Tick deadline) override;
  void PassUntilInput() override;
  bool Ending() const override { return ending; }
  // Sets the flag every wait checks, tells every running loop to exit and
  // takes the windows off the screen at once.
  void End() override;

 private:
  void HandlePending();

  const TickCounter& ticks;
  QEventLoop loop;
  QTimer wake;
  bool ending = false;
};

}  // namespace wg::qt
