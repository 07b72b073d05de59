// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "playback/rundriver.h"
#include "tests/support/runfixture.h"

namespace wg::test {
namespace {

// Runs nest inside waits and share the one StepCounter. The watcher records, for every step, the pass depth it waits
// at (1 for the outer run, 2 for a run nested in one of its waits) and its
// step number.
class NestingTest : public RunFixture {
 protected:
  NestingTest() {
    events.Watch([this] {
      const std::pair<int, int> now{events.Depth(), form.StepCounter};
      if (trail.empty() || trail.back() != now) trail.push_back(now);
    });
  }

  // The steps taken at one depth, in order.
  std::vector<int> StepsAt(int depth) const {
    std::vector<int> steps;
    for (const auto& [d, step] : trail)
      if (d == depth) steps.push_back(step);
    return steps;
  }

  std::vector<std::pair<int, int>> trail;
};

std::vector<int> Range(int from, int to) {
  std::vector<int> steps;
  for (int i = from; i >= to; --i) steps.push_back(i);
  return steps;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// "Ｐさん" during the first leg of a run of P and Q.
TEST_F(NestingTest, RunOfPDuringTheFirstLegOfPAndQ) {
  form.Check5.SetValue(1);
  FormSnapshot afterInner;
  events.When([&] { return form.StepCounter == 526 && events.Depth() == 1; },
              [&] {
                form.Command1.Click();
                afterInner = FormSnapshot::Of(form);
              });
  std::map<int, FormSnapshot> seen;
  CaptureAt(300, seen, 1);
  form.Command2.Click();

  EXPECT_EQ(StepsAt(2), Range(600, 100));
  // The interrupted wait makes one more pass, with the counter the inner run left.
  EXPECT_EQ(StepsAt(1), Join(Range(600, 526), Join({99}, Range(300, 100))));
  // The inner run of P alone played whole: Q waited at the start.
  EXPECT_EQ(afterInner.StepCounter, 99);
  EXPECT_FLOAT_EQ(afterInner.QTop, 600);
  EXPECT_FLOAT_EQ(afterInner.PTop, 200);
  EXPECT_FLOAT_EQ(afterInner.Line12Width, 5);
  ExpectParked(afterInner, "Line10");
  // The outer run goes on at 30.0 minutes, Q's line drawn whole again.
  const FormSnapshot& at300 = seen.at(300);
  EXPECT_EQ(at300.Clock, " 30.0");
  EXPECT_FLOAT_EQ(at300.PTop, 300);
  EXPECT_FLOAT_EQ(at300.QTop, 360);
  ExpectEnds(at300, "Line10", {70, 505, 370, 264});
  ExpectEnds(at300, "Line9", {70, 505, 369, 205});
  // It ends without its own reset: Line12 keeps the inner run's width.
  EXPECT_EQ(form.StepCounter, 99);
  EXPECT_FLOAT_EQ(form.Line12.BorderWidth(), 5);
  EXPECT_FLOAT_EQ(form.Shape1[1].Top(), 200);
  EXPECT_EQ(form.Text1.Text(), " 50.0");
}

// The same button during the second leg of its own run: the new run plays
// whole, and the first one then ends without another step.
TEST_F(NestingTest, SameButtonDuringItsOwnSecondLeg) {
  events.When([&] { return form.StepCounter == 150 && events.Depth() == 1; }, [&] { form.Command1.Click(); });
  form.Command1.Click();
  EXPECT_EQ(StepsAt(1), Join(Range(600, 150), {99}));
  EXPECT_EQ(StepsAt(2), Range(600, 100));
  EXPECT_EQ(form.StepCounter, 98);
  EXPECT_EQ(form.Text1.Text(), " 50.0");
  EXPECT_FLOAT_EQ(form.Shape1[0].Top(), 200);
}

// A toggle checked during a wait acts from the next step; unchecked, its
// handler parks its element at once and the run no longer moves it.
TEST_F(NestingTest, ToggleCheckedAndUncheckedDuringAWait) {
  FormSnapshot whenChecked, whenUnchecked;
  events.When([&] { return form.StepCounter == 500; },
              [&] {
                form.Check3.Click();
                whenChecked = FormSnapshot::Of(form);
              });
  events.When([&] { return form.StepCounter == 400; },
              [&] {
                form.Check3.Click();
                whenUnchecked = FormSnapshot::Of(form);
              });
  std::map<int, FormSnapshot> seen;
  for (int step : {499, 401, 399, 100}) CaptureAt(step, seen);
  form.Command2.Click();

  ExpectParked(whenChecked, "Line6");
  ExpectEnds(seen.at(499), "Line6", {171, 55, 171, 503});
  ExpectEnds(seen.at(401), "Line6", {269, 55, 269, 503});
  ExpectParked(whenUnchecked, "Line6");
  ExpectParked(seen.at(399), "Line6");
  ExpectParked(seen.at(100), "Line6");
}

// "初期画面" during the rest: everything jumps to the initial screen, the run
// goes on at its next step; P's first-leg line stays parked to the end.
TEST_F(NestingTest, ResetDuringTheRest) {
  form.Check5.SetValue(1);
  form.Check1.SetValue(1);
  FormSnapshot afterReset;
  events.When([&] { return form.StepCounter == 260; },
              [&] {
                form.Command3.Click();
                afterReset = FormSnapshot::Of(form);
              });
  std::map<int, FormSnapshot> seen;
  CaptureAt(259, seen);
  form.Command2.Click();

  EXPECT_EQ(afterReset.StepCounter, 260);
  EXPECT_EQ(afterReset.Clock, "0.0");
  EXPECT_FLOAT_EQ(afterReset.PTop, 600);
  EXPECT_FLOAT_EQ(afterReset.QTop, 600);
  for (const auto& [name, ends] : ParkedLines()) ExpectParked(afterReset, name);

  const FormSnapshot& next = seen.at(259);
  EXPECT_EQ(next.Clock, " 34.1");
  EXPECT_FLOAT_EQ(next.PTop, 300);
  EXPECT_FLOAT_EQ(next.QTop, static_cast<float>(600 - 4.0 * 341 / 5));
  ExpectEnds(next, "Line11", {370, 204, 411, 204});
  ExpectEnds(next, "Line10", {70, 505, 411, static_cast<float>(600 - 4.0 * 341 / 5 - 96)});
  ExpectEnds(next, "Line3(1)", {0, 203, 411, 203});
  ExpectParked(next, "Line9");

  EXPECT_EQ(form.StepCounter, 99);
  EXPECT_FLOAT_EQ(form.Line9.X1(), 425);
  EXPECT_FLOAT_EQ(form.Line9.Y1(), 16);
  EXPECT_FLOAT_EQ(form.Line12.X2(), 570);
}

// "グラフ表示" during the rest: the graphs appear whole at once, the markers
// jump to the start, and the run goes on with its second leg from 37.5.
TEST_F(NestingTest, InstantGraphDuringTheRest) {
  FormSnapshot afterGraph;
  events.When([&] { return form.StepCounter == 260; },
              [&] {
                form.Command7.Click();
                afterGraph = FormSnapshot::Of(form);
              });
  form.Command2.Click();

  EXPECT_EQ(afterGraph.StepCounter, 99);
  EXPECT_EQ(afterGraph.Clock, "0.0");
  EXPECT_FLOAT_EQ(afterGraph.PTop, 600);
  ExpectEnds(afterGraph, "Line11", {370, 204, 444, 204});
  ExpectEnds(afterGraph, "Line10", {70, 505, 570, 104});
  EXPECT_EQ(StepsAt(1), Join(Range(600, 260), Join({99}, Range(225, 100))));
  // No toggle is checked, so the run left the graphs as the instant graph drew them.
  EXPECT_EQ(form.StepCounter, 99);
  EXPECT_FLOAT_EQ(form.Line9.X2(), 369);
  EXPECT_FLOAT_EQ(form.Line11.X2(), 444);
  EXPECT_FLOAT_EQ(form.Line12.X2(), 570);
  EXPECT_FLOAT_EQ(form.Shape1[1].Top(), 200);
}

// Nests runs one inside the first wait of the next until the bound refuses
// one, and measures the stack that each level takes on the scripted pass.
TEST_F(NestingTest, BoundAndStackPerLevel) {
  constexpr int kBound = playback::RunDriver::MaxDepth;
  std::vector<std::uintptr_t> stackAt(kBound + 2, 0);
  int clicks = 0, started = 0, refused = 0;
  std::vector<int> refusedSteps;
  events.Whenever([&] { return clicks < kBound + 1 && events.Depth() == clicks + 1; },
                  [&] {
                    // The frame address, not a local's: with AddressSanitizer's fake
                    // stacks a local may live on the heap.
                    stackAt[static_cast<std::size_t>(events.Depth())] =
                        reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
                    ++clicks;
                    const int before = form.StepCounter;
                    form.Command1.Click();
                    if (form.StepCounter == before) {
                      ++refused;
                      // Beyond the bound every run button does nothing, not even the reset.
                      form.NextPressed = 0;
                      for (Button* b : {&form.Command2, &form.Command4, &form.Command5}) b->Click();
                      if (form.StepCounter != before || form.NextPressed != 0) refusedSteps.push_back(form.StepCounter);
                      form.NextPressed = 1;
                      // The instant graph never waits and has no bound.
                      form.Command7.Click();
                      if (form.StepCounter != 99) refusedSteps.push_back(form.StepCounter);
                    } else {
                      ++started;
                    }
                  });
  form.Command1.Click();

  EXPECT_EQ(started, kBound - 1);
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(refusedSteps.empty());

  const std::uintptr_t perLevel = (stackAt[1] - stackAt[kBound]) / (kBound - 1);
  std::printf("stack per nested run on the scripted pass: %zu bytes\n", static_cast<std::size_t>(perLevel));
  RecordProperty("StackBytesPerLevel", static_cast<int>(perLevel));
  // Allowing 50 KiB per level for Qt's own dispatch frames, the bound must
  // still leave half of an 8 MiB stack free.
  EXPECT_LT((perLevel + 50 * 1024) * kBound, 4u * 1024 * 1024);
}

}  // namespace
}  // namespace wg::test
