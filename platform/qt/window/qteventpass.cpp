// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/window/qteventpass.h"

#include <QApplication>
#include <QWidget>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace wg::qt {

QtEventPass::QtEventPass(const TickCounter& ticks) : ticks(ticks) {
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
}

namespace {

constexpr std::int64_t NanosecondsPerMs = 1'000'000;

// Sleeps `ns` on the monotonic clock, to the end even if a signal comes.
void SleepOnMonotonicClock(std::int64_t ns) {
  timespec until{};
  clock_gettime(CLOCK_MONOTONIC, &until);
  const std::int64_t end = until.tv_nsec + ns;
  until.tv_sec += static_cast<time_t>(end / 1'000'000'000);
  until.tv_nsec = static_cast<long>(end % 1'000'000'000);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

}  // namespace

void QtEventPass::Pass(Tick deadline) {
  if (ending) return;
  // Qt 6.4 rounds a timer's remaining wait up to a whole millisecond after
  // the pass's own work, so a timer for the whole wait wakes up to 1 ms late.
  // The timer covers the whole milliseconds; the rest is slept below.
  const std::int64_t wholeMs = ticks.NanosecondsUntil(deadline) / NanosecondsPerMs;
  if (wholeMs > 0) {
    wake.start(static_cast<int>(std::min<std::int64_t>(wholeMs, INT_MAX)));
    // The one-argument form sleeps until at least one event arrives.
    loop.processEvents(QEventLoop::WaitForMoreEvents);
    wake.stop();
  }
  // Only a rest under a millisecond is slept: a longer one means input woke
  // the wait, and the caller's next pass waits again.
  const std::int64_t rest = ticks.NanosecondsUntil(deadline);
  if (!ending && rest > 0 && rest < NanosecondsPerMs) SleepOnMonotonicClock(rest);
  HandlePending();
}

void QtEventPass::PassUntilInput() {
  if (ending) return;
  loop.processEvents(QEventLoop::WaitForMoreEvents);
  HandlePending();
}

void QtEventPass::HandlePending() {
  if (!ending) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPass::End() {
  if (ending) return;
  ending = true;
  QCoreApplication::exit(0);
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
}

}  // namespace wg::qt
