// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <vector>

#include "playback/delay.h"
#include "tests/support/runfixture.h"

namespace wg::test {
namespace {

struct DelayRow {
  std::int32_t ms;
  int passes;
  Tick elapsed;
};

using DelayTest = RunFixture;

// With no input: no pass for ms <= 0; otherwise one pass that sleeps to the
// deadline and the one after the tick that ends the wait.
TEST_F(DelayTest, PassesOnTheVirtualClock) {
  const std::vector<DelayRow> rows = {{-5, 0, 0}, {0, 0, 0}, {1, 2, 1}, {20, 2, 20}};
  for (const DelayRow& row : rows) {
    SCOPED_TRACE(row.ms);
    const int passes = events.Passes();
    const Tick start = events.Now();
    playback::Delay(form, row.ms);
    EXPECT_EQ(events.Passes() - passes, row.passes);
    EXPECT_EQ(events.Now() - start, row.elapsed);
  }
}

// Input that wakes the first pass costs one more pass; the wait still lasts
// its full length.
TEST_F(DelayTest, InputWakesAPassAndTheWaitGoesOn) {
  int clicks = 0;
  events.AtPass(1, [&] { ++clicks; });
  playback::Delay(form, 20);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events.Passes(), 3);
  EXPECT_EQ(events.Now(), ScriptedEvents::Start() + 20);
}

// Input arriving at tick 7 of a 20 ms wait wakes the pass there.
TEST_F(DelayTest, InputPartWay) {
  Tick seen = 0;
  events.AtTick(ScriptedEvents::Start() + 7, [&] { seen = events.Now(); });
  playback::Delay(form, 20);
  EXPECT_EQ(seen, ScriptedEvents::Start() + 7);
  EXPECT_EQ(events.Passes(), 3);
  EXPECT_EQ(events.Now(), ScriptedEvents::Start() + 20);
}

// A pass after End() returns at once without the clock moving, so a wait
// that did not look at Ending() would spin until the scripted pass's limit.
TEST_F(DelayTest, EndingDuringAWaitReturnsAtOnce) {
  events.AtPass(1, [&] { form.end.Click(); });
  playback::Delay(form, 20);
  EXPECT_TRUE(events.Ending());
  EXPECT_EQ(events.Passes(), 1);
  EXPECT_EQ(events.Now(), ScriptedEvents::Start());

  playback::Delay(form, 20);
  EXPECT_EQ(events.Passes(), 1);
}

}  // namespace
}  // namespace wg::test
