// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "tests/hardening/storm.h"
#include "tests/support/formsnapshot.h"
#include "tests/support/runfixture.h"

namespace wg::test {
namespace {

using playback::RunDriver;

// Each storm performs at least this many random actions before its finale.
constexpr int StormActions = 50'000;

void Report(const Storm& storm, std::uint32_t seed, const char* finale) {
  std::string depths;
  const auto& at = storm.ActionsAtDepth();
  for (std::size_t d = 0; d < at.size(); ++d)
    if (at[d] != 0) depths += " " + std::to_string(d) + ":" + std::to_string(at[d]);
  std::printf("storm seed %u (%s): %d actions, %d passes, deepest %d runs, %d runs refused at the bound, "
              "virtual clock %lld ms; actions by depth:%s\n",
              seed, finale, storm.Actions(), storm.Events().Passes(), storm.DeepestRuns(), storm.RefusedRuns(),
              static_cast<long long>(storm.LatestTick()), depths.c_str());
  ::testing::Test::RecordProperty("Actions", storm.Actions());
  ::testing::Test::RecordProperty("DeepestRuns", storm.DeepestRuns());
}

class StormTest : public ::testing::TestWithParam<std::uint32_t> {};

// "終了" pressed from deep inside the nested runs: every level returns at once,
// and no run makes another step.
TEST_P(StormTest, EndUnwindsEveryLevel) {
  Storm storm(GetParam(), Storm::Finale::End);
  storm.Rage(StormActions);
  Report(storm, GetParam(), "end");
  ASSERT_EQ(storm.Broken(), "");

  const Storm::EndRequest& end = storm.Ending();
  ASSERT_TRUE(end.Made);
  std::printf("  終了 pressed with %d runs in progress, %d of them manual\n", end.Depth, end.ManualRuns);
  EXPECT_GE(end.Depth, Storm::EndDepth);
  EXPECT_TRUE(storm.Events().Ending());
  EXPECT_EQ(storm.Driver().Depth(), 0);
  EXPECT_EQ(storm.Driver().ManualRuns(), 0);
  EXPECT_EQ(storm.StepChanges(), end.ChangesBefore) << "a run moved the clock or a marker after 終了";
  EXPECT_EQ(storm.Form().StepCounter, end.StepCounter);
  // Each level leaves its wait at once: no level makes a pass of its own.
  EXPECT_LE(storm.Events().Passes() - end.Passes, end.Depth);
  EXPECT_GE(storm.Actions(), StormActions);
  EXPECT_EQ(storm.DeepestRuns(), RunDriver::MaxDepth) << "the storm never reached the nesting bound";
  EXPECT_GT(storm.RefusedRuns(), 0);
}

// "次" pressed at every stop until every run is over, then one "初期画面": the
// window is back at the screen start-up showed.
TEST_P(StormTest, CalmThenResetGivesTheInitialScreen) {
  Storm storm(GetParam(), Storm::Finale::Calm);
  Form1& form = storm.Form();
  const FormSnapshot initial = FormSnapshot::Of(form);
  storm.Rage(StormActions);
  Report(storm, GetParam(), "calm");
  ASSERT_EQ(storm.Broken(), "");
  ASSERT_FALSE(storm.Events().Ending());
  ASSERT_EQ(storm.Driver().Depth(), 0);
  std::printf("  the calm finale released %d stops with 初期画面\n", storm.CalmResets());
  EXPECT_GE(storm.Actions(), StormActions);
  EXPECT_EQ(storm.DeepestRuns(), RunDriver::MaxDepth) << "the storm never reached the nesting bound";

  form.Command3.Click();
  const FormSnapshot now = FormSnapshot::Of(form);
  // The reset leaves StepCounter and the value boxes' texts as they are; the
  // texts are checked against their toggles after every action instead.
  EXPECT_EQ(now.NextPressed, initial.NextPressed);
  EXPECT_EQ(now.Clock, initial.Clock);
  EXPECT_FLOAT_EQ(now.PTop, initial.PTop);
  EXPECT_FLOAT_EQ(now.QTop, initial.QTop);
  EXPECT_EQ(now.NextEnabled, initial.NextEnabled);
  EXPECT_FLOAT_EQ(now.Line12Width, initial.Line12Width);
  for (const auto& [name, ends] : initial.Lines) ExpectEnds(now, name, ends);
  EXPECT_FLOAT_EQ(now.Text2.Left, initial.Text2.Left);
  EXPECT_FLOAT_EQ(now.Text2.Top, initial.Text2.Top);
  EXPECT_FLOAT_EQ(now.Text3.Left, initial.Text3.Left);
  EXPECT_FLOAT_EQ(now.Text3.Top, initial.Text3.Top);
  // And the pen as start-up chose it.
  EXPECT_TRUE(form.Option1[0].Value());
  EXPECT_EQ(form.PenColor, 12);
  EXPECT_FLOAT_EQ(form.gamen.DrawWidth(), 3);
  EXPECT_FALSE(form.Shape3.Visible());
}

// A speed of "1e9" is a billion virtual milliseconds per step: the scripted
// clock jumps to each deadline in one pass instead of stepping towards it.
class StormClock : public RunFixture {};

TEST_F(StormClock, ABillionMillisecondDelayIsOneJumpPerStep) {
  form.Combo1.SetText("1e9");
  const Tick before = events.Now();
  form.Command1.Click();
  EXPECT_EQ(events.Passes(), 2 * 501);
  EXPECT_EQ(events.Now() - before, Tick{501} * 1'000'000'000);
  EXPECT_EQ(form.Text1.Text(), " 50.0");
}

INSTANTIATE_TEST_SUITE_P(Seeds, StormTest, ::testing::Values(1u, 77u, 2024u, 65537u, 20240607u, 3141592653u));

// The storm's checks catch what they look for: each row breaks one thing on a
// started window, and the check must name it.
TEST(StormInvariants, EachBrokenInvariantIsNamed) {
  struct Row {
    const char* name;
    std::function<void(Form1&)> breakIt;
    const char* named;
  };
  const Row rows[] = {
      {"nothing broken", [](Form1&) {}, ""},
      {"P above the lake", [](Form1& f) { f.Shape1[0].SetTop(199); }, "Shape1(0) top 199 outside"},
      {"Q below the start", [](Form1& f) { f.Shape1[1].SetTop(600.5f); }, "Shape1(1) top 600.5 outside"},
      {"Q's marker moved sideways", [](Form1& f) { f.Shape1[1].SetLeft(201); }, "Shape1(1) left 201"},
      {"counter above the first step", [](Form1& f) { f.StepCounter = 601; }, "StepCounter 601"},
      {"次 enabled outside a manual run", [](Form1& f) { f.Command6.SetEnabled(true); }, "次 enabled"},
      {"graph line off the canvas", [](Form1& f) { f.Line10.SetX2(726); }, "Line10 (456, 16)-(726, 16) neither"},
      {"window guide off the window", [](Form1& f) { f.Line4[0].SetY1(-1); }, "Line4(0) (468, -1)-(488, 88)"},
      {"time value below the canvas", [](Form1& f) { f.Text2.SetTop(546); }, "Text2 at 568, 546 neither"},
      {"cursor away while unchecked", [](Form1& f) { f.Line6.SetEnds(100, 55, 100, 503); }, "Line6 away from its stub while Check3"},
      {"guide away while unchecked", [](Form1& f) { f.Line3[1].SetX2(300); }, "Line3(1) away from its stub while Check1"},
      {"gap value text while unchecked", [](Form1& f) { f.Text3.SetText("480"); }, "Text3 \"480\""},
      {"time value away while unchecked", [](Form1& f) { f.Text2.SetLeft(100); }, "Text2 \"0.0\" away"},
      {"pen colour of another pen", [](Form1& f) { f.PenColor = 9; }, "PenColor 9 with Option1(0)"},
      {"eraser cursor with a pen", [](Form1& f) { f.Shape3.SetVisible(true); }, "eraser cursor shown 1 with Option1(0)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Storm storm(1, Storm::Finale::Calm);
    row.breakIt(storm.Form());
    const std::string got = storm.CheckInvariants();
    if (*row.named == '\0') {
      EXPECT_EQ(got, "");
    } else {
      EXPECT_NE(got.find(row.named), std::string::npos) << got;
    }
  }
}

}  // namespace
}  // namespace wg::test
