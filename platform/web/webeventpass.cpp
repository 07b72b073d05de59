// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/webeventpass.h"

#include "platform/web/pagecalls.h"

namespace wg::web {

// Runs a pass as the BeforeSleep hook, the page's wait and the HandlePending hook, in that order,
// until End makes further passes return at once.
void WebEventPass::Pass(Tick deadline) {
  if (ending) return;
  if (BeforeSleep) BeforeSleep();
  const double ms = static_cast<double>(ticks.NanosecondsUntil(deadline)) / 1e6;
  // A deadline already reached skips the wait, yet pending input is still handled.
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
