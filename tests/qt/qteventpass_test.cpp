// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/qt/window/qteventpass.h"
#include "platform/services/steadyticks.h"
#include "tests/qt/qtfixture.h"

namespace wg::test {
namespace {

// Lets what the application posted at its start be handled, so that the
// passes below have no input to wake them.
void Quiet(qt::QtEventPass& events, const SteadyTicks& ticks) {
  const Tick until = ticks.Now() + 50;
  while (ticks.Now() < until) events.Pass(until);
}

// The finer clock never says a tick has begun before Now() shows it, and
// never puts a tick further away than its whole milliseconds.
TEST(SteadyTicks, NanosecondsUntilAgreesWithNow) {
  const SteadyTicks ticks;
  for (const Tick ahead : {-3, 0, 1, 5, 20}) {
    SCOPED_TRACE(ahead);
    const Tick deadline = ticks.Now() + ahead;
    EXPECT_LE(ticks.NanosecondsUntil(deadline), ahead * 1'000'000);
    if (ticks.NanosecondsUntil(deadline) <= 0) {
      EXPECT_GE(ticks.Now(), deadline);
    }
  }
}

// With no input a pass returns on its deadline and not a nanosecond before,
// whether the deadline lies whole milliseconds or only a fraction of one
// ahead; a deadline already past is no wait at all.
TEST(QtEventPass, NoInputEndsOnTheDeadline) {
  App();
  const SteadyTicks ticks;
  qt::QtEventPass events(ticks);
  Quiet(events, ticks);
  for (const Tick ahead : {-2, 0, 1, 2, 3, 7, 20}) {
    SCOPED_TRACE(ahead);
    // Each round starts part-way into a tick, as a step's wait does.
    for (int round = 0; round < 5; ++round) {
      const Tick deadline = ticks.Now() + ahead;
      events.Pass(deadline);
      EXPECT_LE(ticks.NanosecondsUntil(deadline), 0);
    }
  }
}

// A pass that a handler ends returns at once: it neither sleeps out the
// rest of its wait nor blocks again, and no later pass waits either.
TEST(QtEventPass, EndingWakesThePassAndItReturnsAtOnce) {
  App();
  const SteadyTicks ticks;
  qt::QtEventPass events(ticks);
  Quiet(events, ticks);
  QTimer::singleShot(5, [&] { events.End(); });
  const Tick deadline = ticks.Now() + 2'000;
  int passes = 0;
  for (; passes < 10 && !events.Ending(); ++passes) events.Pass(deadline);
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(events.Ending());
  events.Pass(deadline);
  events.PassUntilInput();
  EXPECT_GT(ticks.NanosecondsUntil(deadline), 0);
}

}  // namespace
}  // namespace wg::test
