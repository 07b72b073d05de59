// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/webeventpass.h"

#include <cmath>

#include "platform/web/pagecalls.h"

namespace wg::web {

void WebEventPass::Pass(Tick deadline) {
  if (ending) return;
  if (BeforeSleep) BeforeSleep();
  // The page's timers count whole milliseconds and never wake early when
  // asked for the whole milliseconds up to the deadline.
  const double ms = std::ceil(static_cast<double>(ticks.NanosecondsUntil(deadline)) / 1e6);
  if (ms > 0) page::Wait(ms);
  if (!ending && HandlePending) HandlePending();
}

void WebEventPass::PassUntilInput() {
  if (ending) return;
  if (BeforeSleep) BeforeSleep();
  page::Wait(-1);
  if (!ending && HandlePending) HandlePending();
}

void WebEventPass::End() {
  if (ending) return;
  ending = true;
  page::End();
}

}  // namespace wg::web
