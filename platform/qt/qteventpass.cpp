// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qteventpass.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace wg::qt {

// Runs Qt's events in passes for a caller with its own tick count: sleep until an event or the
// deadline, then drain the queue. Once `ending` is set, a pass returns at once.
QtEventPass::QtEventPass(const TickCounter& ticks) : ticks(ticks) {
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
}

void QtEventPass::Pass(Tick deadline) {
  if (ending) return;
  const Tick remaining = deadline - ticks.Now();
  if (remaining > 0) {
    // The timeout is itself an event, so it ends the sleep when nothing else arrives.
    wake.start(static_cast<int>(std::min<Tick>(remaining, INT_MAX)));
    // The one-argument form sleeps until at least one event arrives.
    loop.processEvents(QEventLoop::WaitForMoreEvents);
    wake.stop();
  }
  HandlePending();
}

void QtEventPass::PassUntilInput() {
  if (ending) return;
  loop.processEvents(QEventLoop::WaitForMoreEvents);
  HandlePending();
}

void QtEventPass::HandlePending() {
  // Tested again because an event handled during the sleep may have called End.
  if (!ending) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPass::End() {
  if (ending) return;
  ending = true;
  QCoreApplication::exit(0);
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
}

}  // namespace wg::qt
