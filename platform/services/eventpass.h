// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace wg {

// Ticks are milliseconds on a monotonic clock that neither wraps nor jumps.
using Tick = std::int64_t;

class TickCounter {
 public:
  virtual ~TickCounter() = default;
  virtual Tick Now() const = 0;
  // How long until the tick `deadline` begins, finer than a tick where the
  // clock can tell; zero or less once it has begun.
  virtual std::int64_t NanosecondsUntil(Tick deadline) const { return (deadline - Now()) * 1'000'000; }
};

// How behaviour code lets the window handle its input from inside a
// handler. A pass never spins: it sleeps in the toolkit's own wait.
class EventPass {
 public:
  virtual ~EventPass() = default;

  // Sleeps until input arrives or the tick `deadline` is reached (not at all
  // when it has passed), then handles every pending event, each handler
  // running to its end.
  virtual void Pass(Tick deadline) = 0;
  // The same without a deadline: sleeps until input arrives.
  virtual void PassUntilInput() = 0;

  // Once the program is ending every pass returns at once, and every run
  // returns after its wait.
  virtual bool Ending() const = 0;
  virtual void End() = 0;
};

}  // namespace wg
