// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/timeline.h"
#include "playback/stoprule.h"
#include "tests/support/runfixture.h"

namespace wg::test {
namespace {

using model::Phase;

struct RuleRow {
  const char* clock;
  Phase phase;
  bool stop;
};

TEST(StopRule, ClockTexts) {
  const std::vector<RuleRow> rows = {
      {" 0.0", Phase::FirstLeg, true},    {"0.5", Phase::FirstLeg, false},  {" 5.0", Phase::FirstLeg, true},
      {" 12.5", Phase::FirstLeg, false},  {" 29.9", Phase::FirstLeg, false}, {" 30.0", Phase::Rest, true},
      {" 35.0", Phase::Rest, true},       {" 37.4", Phase::Rest, false},     {" 37.5", Phase::SecondLeg, false},
      {" 40.0", Phase::SecondLeg, true},  {" 45.0", Phase::SecondLeg, true}, {" 50.0", Phase::SecondLeg, false},
  };
  for (const RuleRow& row : rows) EXPECT_EQ(playback::IsStop(row.clock, 5, row.phase == Phase::SecondLeg ? 50 : -1), row.stop) << row.clock;
}

TEST(StopRule, OverAWholeRun) {
  std::vector<int> stops;
  for (int i = 600; i >= 100; --i)
    if (playback::IsStop(model::FormatMinutes(model::ClockMinutes(i)), 5, 50)) stops.push_back(i);
  EXPECT_EQ(stops, (std::vector<int>{600, 550, 500, 450, 400, 350, 300, 250, 200, 150}));
}

// Records every stop that waits for input: the pass depth and the window.
class ManualTest : public RunFixture {
 protected:
  ManualTest() {
    events.Watch([this] {
      if (!events.WaitingForInput()) return;
      const std::pair<int, int> at{events.Depth(), form.StepCounter};
      if (waited.empty() || waited.back() != at) {
        waited.push_back(at);
        stops.push_back(FormSnapshot::Of(form));
      }
    });
  }

  std::vector<std::pair<int, int>> waited;
  std::vector<FormSnapshot> stops;
};

std::vector<std::pair<int, int>> At(int depth, std::vector<int> steps) {
  std::vector<std::pair<int, int>> out;
  for (int step : steps) out.push_back({depth, step});
  return out;
}

std::vector<std::pair<int, int>> Join(std::vector<std::pair<int, int>> a, const std::vector<std::pair<int, int>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct StopRow {
  int step;
  const char* clock;
  float pTop, qTop;
};

const std::vector<StopRow> kStops = {
    {550, " 5.0", 550, 560},  {500, " 10.0", 500, 520}, {450, " 15.0", 450, 480},
    {400, " 20.0", 400, 440}, {350, " 25.0", 350, 400}, {300, " 30.0", 300, 360},
    {250, " 35.0", 300, 320}, {200, " 40.0", 280, 280}, {150, " 45.0", 240, 240},
};

struct KindRow {
  const char* name;
  Button Form1::*button;
  bool withQ;
};

// Nine stops, none at 0.0 (it passes at once), 37.5 or 50.0.
TEST_F(ManualTest, StopsOfAWholeRun) {
  CheckAll();
  PressNextAtEveryStop();
  bool enabledAfterFirstStep = false;
  events.When([&] { return form.StepCounter == 599; },
              [&] { enabledAfterFirstStep = form.Command6.Enabled() && form.NextPressed == 0; });
  for (const KindRow& kind : {KindRow{"P", &Form1::Command4, false}, KindRow{"P and Q", &Form1::Command5, true}}) {
    SCOPED_TRACE(kind.name);
    waited.clear();
    stops.clear();
    const int before = events.PassesUntilInput();
    (form.*kind.button).Click();
    ASSERT_EQ(stops.size(), kStops.size());
    EXPECT_EQ(events.PassesUntilInput() - before, 9);
    for (std::size_t k = 0; k < kStops.size(); ++k) {
      const StopRow& row = kStops[k];
      const FormSnapshot& s = stops[k];
      SCOPED_TRACE(row.clock);
      EXPECT_EQ(s.StepCounter, row.step);
      EXPECT_EQ(s.Clock, row.clock);
      EXPECT_FLOAT_EQ(s.PTop, row.pTop);
      EXPECT_FLOAT_EQ(s.QTop, kind.withQ ? row.qTop : 600);
      EXPECT_TRUE(s.NextEnabled);
      EXPECT_FLOAT_EQ(s.Line12Width, !kind.withQ && row.step <= 200 ? 5 : 3);
      EXPECT_EQ(s.Text2.Text, row.clock);
      const float x = static_cast<float>(670 - row.step);
      ExpectEnds(s, "Line6", {x, 55, x, 503});
    }
    EXPECT_FALSE(form.Command6.Enabled());
    EXPECT_EQ(form.StepCounter, 99);
    EXPECT_EQ(form.Text1.Text(), " 50.0");
  }
  EXPECT_TRUE(enabledAfterFirstStep);
}

TEST_F(ManualTest, NextOnlySetsTheFlag) {
  form.Command6.SetEnabled(true);
  form.NextPressed = 0;
  const FormSnapshot before = FormSnapshot::Of(form);
  form.Command6.Click();
  const FormSnapshot after = FormSnapshot::Of(form);
  EXPECT_EQ(after.NextPressed, 1);
  EXPECT_EQ(after.StepCounter, before.StepCounter);
  EXPECT_TRUE(after.NextEnabled);
  EXPECT_EQ(events.Passes(), 0);
}

// "次" pressed twice while the run moves between 5.0 and 10.0: 10.0 passes
// without waiting, and the run waits at 15.0.
TEST_F(ManualTest, NextTwiceWhileMoving) {
  PressNextAtEveryStop();
  events.When([&] { return form.StepCounter == 530; }, [&] { form.Command6.Click(); });
  events.When([&] { return form.StepCounter == 520; }, [&] { form.Command6.Click(); });
  form.Command4.Click();
  EXPECT_EQ(waited, At(1, {550, 450, 400, 350, 300, 250, 200, 150}));
}

// The driver says a run stands at a stop only while the innermost run waits
// in one: at every pass that waits for "次", and at none of the passes of a
// display delay, also those of a manual run started inside a stop, after
// which the outer stop stands again.
TEST_F(ManualTest, AtAStopOnlyWhileTheInnermostRunWaitsInOne) {
  std::vector<std::pair<int, int>> atStop;
  int delayPassesAtStop = 0, delayPasses = 0;
  events.Watch([&] {
    if (events.WaitingForInput()) {
      if (driver->AtStop()) atStop.push_back({events.Depth(), form.StepCounter});
    } else if (playback::IsStop(form.Text1.Text(), 5, 50) == false &&
               form.StepCounter >= 100) {
      ++delayPasses;
      delayPassesAtStop += driver->AtStop() ? 1 : 0;
    }
  });
  events.When([&] { return StopAt(500) && events.Depth() == 1; }, [&] { form.Command4.Click(); });
  // The inner run leaves "次" disabled: "初期画面" releases the outer stop.
  events.When([&] { return StopAt(99) && events.Depth() == 1; },
              [&] { events.AtPass(events.Passes() + 1, [&] { form.Command3.Click(); }); });
  PressNextAtEveryStop();
  EXPECT_FALSE(driver->AtStop());
  form.Command4.Click();
  EXPECT_FALSE(driver->AtStop());
  EXPECT_GT(delayPasses, 500);
  EXPECT_EQ(delayPassesAtStop, 0);
  // The outer run's stops before and after the inner run (which leaves 99
  // and so ends the outer run's first leg), the inner one's between.
  std::vector<std::pair<int, int>> expected = Join(
      Join(At(1, {550, 500}), At(2, {550, 500, 450, 400, 350, 300, 250, 200, 150})), At(1, {99, 300, 250, 200, 150}));
  atStop.erase(std::unique(atStop.begin(), atStop.end()), atStop.end());
  EXPECT_EQ(atStop, expected);
}

// "初期画面" at the stop at 20.0 releases it: the run goes on with 20.1, "次"
// disabled until the stop at 25.0 enables it again.
TEST_F(ManualTest, ResetAtAStop) {
  events.Whenever([&] { return events.WaitingForInput() && form.NextPressed == 0 && form.StepCounter != 400; },
                  [&] { form.Command6.Click(); });
  events.When([&] { return StopAt(400); }, [&] { form.Command3.Click(); });
  std::map<int, FormSnapshot> seen;
  CaptureAt(399, seen);
  CaptureAt(351, seen);
  form.Command5.Click();
  EXPECT_EQ(waited, At(1, {550, 500, 450, 400, 350, 300, 250, 200, 150}));
  EXPECT_EQ(seen.at(399).Clock, " 20.1");
  EXPECT_FLOAT_EQ(seen.at(399).PTop, 399);
  EXPECT_FALSE(seen.at(399).NextEnabled);
  EXPECT_FALSE(seen.at(351).NextEnabled);
  EXPECT_TRUE(stops.at(4).NextEnabled);  // the stop at 25.0
}

// "初期画面" at 35.0 with the graph toggle: P's first-leg line stays parked.
TEST_F(ManualTest, ResetAtAStopWithTheGraphToggle) {
  form.Check5.SetValue(1);
  events.Whenever([&] { return events.WaitingForInput() && form.NextPressed == 0 && form.StepCounter != 250; },
                  [&] { form.Command6.Click(); });
  events.When([&] { return StopAt(250); }, [&] { form.Command3.Click(); });
  std::map<int, FormSnapshot> seen;
  CaptureAt(249, seen);
  form.Command5.Click();
  const FormSnapshot& s = seen.at(249);
  EXPECT_EQ(s.Clock, " 35.1");
  ExpectParked(s, "Line9");
  ExpectEnds(s, "Line11", {370, 204, 421, 204});
  ExpectEnds(s, "Line10", {70, 505, 421, static_cast<float>(600 - 4.0 * 351 / 5 - 96)});
  const FormSnapshot end = FormSnapshot::Of(form);
  ExpectParked(end, "Line9");
  ExpectEnds(end, "Line11", {370, 204, 444, 204});
  ExpectEnds(end, "Line12", {445, 204, 570, 104});
}

// The automatic "Ｐさん" at the stop at 10.0: it plays whole, and its reset
// releases the stop; the manual run goes on with the rest and waits at 30.0.
TEST_F(ManualTest, AutomaticRunAtAStop) {
  int innerWaits = -1;
  events.When([&] { return StopAt(500) && events.Depth() == 1; },
              [&] {
                const int before = events.PassesUntilInput();
                form.Command1.Click();
                innerWaits = events.PassesUntilInput() - before;
              });
  PressNextAtEveryStop();  // after the rule above, which must see the stop first
  form.Command4.Click();
  EXPECT_EQ(innerWaits, 0);
  EXPECT_EQ(waited, At(1, {550, 500, 300, 250, 200, 150}));
  EXPECT_EQ(stops.at(2).Clock, " 30.0");
  EXPECT_TRUE(stops.at(2).NextEnabled);
  EXPECT_FALSE(form.Command6.Enabled());
}

// The manual "Ｐさん・Ｑさん" at the stop at 10.0 of a manual run of P: it plays
// with its own stops, leaves "次" disabled and the first run waiting, until
// "初期画面" releases it; it then goes on with the rest from 30.0.
TEST_F(ManualTest, ManualRunAtAStop) {
  FormSnapshot stillWaiting;
  std::pair<int, int> releasedAt;
  events.When([&] { return StopAt(500) && events.Depth() == 1; },
              [&] {
                form.Command5.Click();
                stillWaiting = FormSnapshot::Of(form);
                // The next pass is the outer stop, still waiting: "初期画面" there.
                events.AtPass(events.Passes() + 1, [&] {
                  releasedAt = {events.WaitingForInput() ? events.Depth() : -1, form.StepCounter};
                  form.Command3.Click();
                });
              });
  PressNextAtEveryStop();  // after the rule above, which must see the stop first
  form.Command4.Click();
  EXPECT_EQ(waited, Join(Join(At(1, {550, 500}), At(2, {550, 500, 450, 400, 350, 300, 250, 200, 150})),
                         At(1, {99, 300, 250, 200, 150})));
  EXPECT_EQ(releasedAt, (std::pair<int, int>{1, 99}));
  EXPECT_FALSE(stillWaiting.NextEnabled);
  EXPECT_EQ(stillWaiting.NextPressed, 0);
  EXPECT_FLOAT_EQ(stillWaiting.QTop, 200);  // the inner run of P and Q's end
  EXPECT_EQ(stops.at(12).Clock, " 30.0");
  EXPECT_FLOAT_EQ(stops.back().QTop, 600);  // the reset put Q back; a run of P leaves it
  EXPECT_EQ(events.Hangs(), 0);
}

// "グラフ表示" at the stop at 30.0: the graphs appear whole; the run goes on
// with the second leg from 37.5 and next waits at 40.0.
TEST_F(ManualTest, InstantGraphAtAStop) {
  FormSnapshot afterGraph;
  events.When([&] { return StopAt(300); },
              [&] {
                form.Command7.Click();
                afterGraph = FormSnapshot::Of(form);
              });
  std::map<int, FormSnapshot> seen;
  CaptureAt(225, seen);
  PressNextAtEveryStop();  // after the rule above, which must see the stop first
  form.Command5.Click();
  ExpectEnds(afterGraph, "Line9", {70, 505, 369, 205});
  ExpectEnds(afterGraph, "Line12", {445, 204, 570, 104});
  EXPECT_EQ(afterGraph.StepCounter, 99);
  EXPECT_EQ(waited, At(1, {550, 500, 450, 400, 350, 300, 200, 150}));
  EXPECT_EQ(seen.at(225).Clock, " 37.5");
  ExpectEnds(seen.at(225), "Line11", {370, 204, 444, 204});
}

// "終了" at a stop ends the program at once: no step after it.
TEST_F(ManualTest, ExitAtAStop) {
  events.When([&] { return StopAt(350); }, [&] { form.end.Click(); });
  int passesAfterEnd = 0;
  events.Watch([&] { passesAfterEnd += events.Ending() ? 1 : 0; });
  PressNextAtEveryStop();  // after the rule above, which must see the stop first
  form.Command5.Click();
  EXPECT_TRUE(events.Ending());
  EXPECT_EQ(form.StepCounter, 350);
  EXPECT_EQ(form.Text1.Text(), " 25.0");
  EXPECT_EQ(passesAfterEnd, 0);
  EXPECT_EQ(waited, At(1, {550, 500, 450, 400, 350}));
}

// A stop with nothing to release it would wait for ever: the scripted pass
// fails such a test instead of hanging; here the hang is what is expected.
TEST_F(ManualTest, AStopWaitsUntilReleased) {
  events.ExpectHang();
  form.Command4.Click();
  EXPECT_EQ(events.Hangs(), 1);
  EXPECT_EQ(form.StepCounter, 550);
  EXPECT_TRUE(form.Command6.Enabled());
}

// Pending input is handled at least once at every stop, even when NextPressed
// is already 1: at speed 0 the stop at 0.0 is the first pass of the run.
TEST_F(ManualTest, StopHandlesInputEvenWhenReleased) {
  form.Combo1.SetText("0");
  int stepAtFirstPass = 0;
  events.AtPass(1, [&] { stepAtFirstPass = form.StepCounter; });
  PressNextAtEveryStop();
  form.Command4.Click();
  EXPECT_EQ(stepAtFirstPass, 600);
  // One pass per stop (ten of them, with 0.0) and one wait for each "次".
  EXPECT_EQ(events.Passes(), 19);
  EXPECT_EQ(events.PassesUntilInput(), 9);
}

// "グラフ表示" during the display delay of 10.1, which is no stop: the stop rule
// reads the text the run made (" 10.1"), not the clock box ("0.0"). So there
// is no stop; the rest begins at 30.0, whose stop the instant graph's reset
// has already released, and the run next waits at 35.0.
TEST_F(ManualTest, StopRuleReadsTheRunsOwnText) {
  events.When([&] { return form.StepCounter == 499 && !events.WaitingForInput(); }, [&] { form.Command7.Click(); });
  bool enabledAt300 = true;
  events.When([&] { return form.StepCounter == 300; }, [&] { enabledAt300 = form.Command6.Enabled(); });
  PressNextAtEveryStop();
  form.Command4.Click();
  EXPECT_FALSE(enabledAt300);
  EXPECT_EQ(waited, At(1, {550, 500, 250, 200, 150}));
}

}  // namespace
}  // namespace wg::test
