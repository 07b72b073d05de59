// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "platform/services/eventpass.h"

namespace wg::web {

// The event pass of the page. The page's handlers only queue input; a pass
// paints what changed, suspends the whole program (ASYNCIFY) until input is
// queued or the deadline comes, then hands every queued input to its
// element, each action running to its end, a run started by one with passes
// of its own inside this one.
class WebEventPass : public EventPass {
 public:
  explicit WebEventPass(const TickCounter& ticks) : ticks(ticks) {}

  // What a pass does before it sleeps and with each input after it.
  std::function<void()> BeforeSleep;
  std::function<void()> HandlePending;

  void Pass(Tick deadline) override;
  void PassUntilInput() override;
  bool Ending() const override { return ending; }
  void End() override;

 private:
  const TickCounter& ticks;
  bool ending = false;
};

}  // namespace wg::web
