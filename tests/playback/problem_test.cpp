// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <utility>
#include <vector>

#include "tests/support/runfixture.h"

namespace wg::test {
namespace {

using model::End;
using model::Leg;

Leg Walk(double speed, double minutes, End towards = End::Far) { return {false, speed, towards, minutes}; }
Leg Rest(double minutes) { return {true, 0, End::Far, minutes}; }

// There and back alone, in five legs: 600 m at 60 (10 min), a rest of 5, 600 m
// on at 60 (10), a rest of 5, all 1200 m back at 80 (15): home at 45.
model::Problem Errand() {
  model::Problem p;
  p.Title = "おつかい";
  p.Places = {"家", "店"};
  p.Length = 1200;
  p.AxisMinutes = 50;
  p.StopMinutes = 10;
  p.Walkers = {{"たろう", 0, End::Near, {Walk(60, 10), Rest(5), Walk(60, 10), Rest(5), Walk(80, 15, End::Near)}}};
  return p;
}

// Two walkers from both ends meet at 20 minutes; P arrives at 2400 / 80 = 30,
// Q at 2400 / 40 = 60.
model::Problem Meeting() {
  model::Problem p;
  p.Title = "出会い";
  p.Places = {"Ａ町", "Ｂ町"};
  p.Length = 2400;
  p.AxisMinutes = 60;
  p.StopMinutes = 5;
  p.Walkers = {{"兄", 0, End::Near, {Walk(80, 30)}}, {"弟", 0, End::Far, {Walk(40, 60, End::Near)}}};
  return p;
}

class ProblemTest : public RunFixture {};

TEST_F(ProblemTest, OneWalkerShowsHisNameAndOnlyHisButtons) {
  form.SetProblem(Errand());
  EXPECT_EQ(form.Caption(), "おつかい");
  EXPECT_EQ(form.Label6.Caption(), "おつかい");
  EXPECT_EQ(form.Label4[0].Caption(), "たろう");
  for (Button* b : {&form.Command1, &form.Command4}) {
    EXPECT_EQ(b->Caption(), "たろう");
    EXPECT_TRUE(b->Enabled());
  }
  for (Button* b : {&form.Command2, &form.Command5}) EXPECT_FALSE(b->Enabled());
  EXPECT_FALSE(form.Shape1[1].Visible());
  EXPECT_FALSE(form.Label5.Visible());
  // A click that reaches a disabled two-walker button still starts nothing.
  const int before = form.StepCounter;
  form.Command2.Click();
  EXPECT_EQ(form.StepCounter, before);

  form.SetProblem(Meeting());
  EXPECT_EQ(form.Command2.Caption(), "兄・弟");
  EXPECT_TRUE(form.Command5.Enabled());
  EXPECT_TRUE(form.Shape1[1].Visible());
}

TEST_F(ProblemTest, RunOfFiveLegsUsesTheLinesOfFurtherLegs) {
  form.SetProblem(Errand());
  CheckAll();
  form.Command1.Click();
  // Home at 45 minutes, step 500 - 450 = 50; the counter ends one below.
  EXPECT_EQ(form.StepCounter, 49);
  EXPECT_EQ(form.Text1.Text(), " 45.0");
  EXPECT_FLOAT_EQ(form.Shape1[0].Top(), 600);
  // 12 pixels a minute; 400 pixels for 1200 m. A step is wider than a
  // pixel, so each leg's line runs on to where the next one starts.
  const struct {
    Line* line;
    LineEnds ends;
  } rows[] = {
      {&form.Line9, {70, 505, 190, 304}},
      {&form.Line11, {190, 304, 250, 304}},
      {&form.Line12, {250, 304, 370, 104}},
      {&form.Line13[0], {370, 104, 430, 104}},
      {&form.Line13[1], {430, 104, 610, 504}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line->FullName());
    EXPECT_TRUE(row.line->Visible());
    EXPECT_NEAR(row.line->X1(), row.ends.X1, 1e-3);
    EXPECT_NEAR(row.line->Y1(), row.ends.Y1, 1e-3);
    EXPECT_NEAR(row.line->X2(), row.ends.X2, 1e-3);
    EXPECT_NEAR(row.line->Y2(), row.ends.Y2, 1e-3);
  }
  EXPECT_FALSE(form.Line13[2].Visible());
  form.Command3.Click();
  EXPECT_FALSE(form.Line13[0].Visible());
  EXPECT_FALSE(form.Line13[1].Visible());
}

TEST_F(ProblemTest, WalkersFromBothEndsMeetAndEachStaysWhereHeArrived) {
  form.SetProblem(Meeting());
  CheckAll();
  std::map<int, FormSnapshot> at;
  CaptureAt(600 - 200, at);  // 20 minutes: they meet
  CaptureAt(600 - 400, at);  // 40 minutes: P has arrived
  form.Command2.Click();
  ASSERT_EQ(at.size(), 2u);
  const FormSnapshot& meet = at.at(400);
  EXPECT_FLOAT_EQ(meet.PTop, meet.QTop);
  EXPECT_FLOAT_EQ(meet.PTop, 600 - 400 * 1600.0f / 2400);
  EXPECT_EQ(meet.Text3.Text, " 0");
  const FormSnapshot& later = at.at(200);
  EXPECT_FLOAT_EQ(later.PTop, 200);
  EXPECT_FLOAT_EQ(later.QTop, 600 - 400 * 800.0f / 2400);
  EXPECT_EQ(later.Text3.Text, " 1600");
  // P's line stops where he arrived, at 30 minutes, 10 pixels a minute.
  ExpectEnds(later, "Line9", {70, 505, 370, 104});
  // The run goes on until the last walker has arrived.
  EXPECT_EQ(form.StepCounter, -1);
  EXPECT_FLOAT_EQ(form.Shape1[1].Top(), 600);
}

// On a 2-minute axis a step is 30 pixels: a line that stopped at its leg's
// last step would leave a gap of 30 pixels before the next leg's. Q rests
// 0.3 minutes and walks 160 m at 100 m a minute; P walks all the way.
TEST_F(ProblemTest, ALegsLineRunsOnToTheNextWhereAStepIsWide) {
  model::Problem p;
  p.Title = "二分間";
  p.Places = {"門", "塔"};
  p.Length = 160;
  p.AxisMinutes = 2;
  p.StopMinutes = 1;
  p.Walkers = {{"Ｐ", 0, End::Near, {Walk(80, 2)}}, {"Ｑ", 0, End::Near, {Rest(0.3), Walk(100, 1.6)}}};
  form.SetProblem(p);
  // 300 pixels a minute, 400 pixels for 160 m.
  const LineEnds rest{70, 505, 160, 504}, walk{160, 504, 640, 104};
  const auto expectQ = [this](const LineEnds& restEnds, const LineEnds& walkEnds) {
    for (const auto& [leg, want] : {std::pair{0, restEnds}, std::pair{1, walkEnds}}) {
      const Line& line = form.GraphLine(1, leg);
      SCOPED_TRACE(line.FullName());
      EXPECT_FLOAT_EQ(line.X1(), want.X1);
      EXPECT_FLOAT_EQ(line.Y1(), want.Y1);
      EXPECT_FLOAT_EQ(line.X2(), want.X2);
      EXPECT_FLOAT_EQ(line.Y2(), want.Y2);
    }
  };
  const struct {
    const char* what;
    Button& button;
  } rows[] = {{"a run", form.Command2}, {"the instant graph", form.Command7}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    form.Command3.Click();
    CheckAll();
    row.button.Click();
    expectQ(rest, walk);
  }

  // The graph ticked during Q's walk shows that leg alone, as on the lake.
  form.Command3.Click();
  CheckAll();
  form.Check5.SetValue(0);
  events.When([this] { return form.StepCounter == 20 - 10; }, [this] { form.Check5.SetValue(1); });
  form.Command2.Click();
  expectQ(ParkedLines().at(form.GraphLine(1, 0).FullName()), walk);
}

// The gap's value box holds the gap of a long road whole: it widens to its
// text at the box's own size, and stays inside the canvas near its right
// edge; the reset gives it back its width.
TEST_F(ProblemTest, TheGapsBoxHoldsALongRoadsGapInsideTheCanvas) {
  model::Problem p = Meeting();
  p.Length = 100000;
  p.AxisMinutes = 300;
  p.Walkers = {{"兄", 0, End::Near, {Walk(400, 250)}}, {"弟", 0, End::Far, {Rest(295), Walk(20000, 5, End::Near)}}};
  form.SetProblem(p);
  CheckAll();
  struct Seen {
    std::string text;
    float left, width;
  };
  std::map<int, Seen> at;
  for (const int step : {2999, 10}) {
    events.Watch([this, step, &at] {
      if (form.StepCounter == step && at.count(step) == 0)
        at[step] = {form.Text3.Text(), form.Text3.Left(), form.Text3.Width()};
    });
  }
  form.Command2.Click();
  ASSERT_EQ(at.size(), 2u);
  for (const auto& [step, seen] : at) {
    SCOPED_TRACE(step);
    EXPECT_GE(seen.width, MeasureText(seen.text, form.Text3.Font()).Width + 9) << seen.text;
    EXPECT_LE(seen.left + seen.width, 725);
  }
  EXPECT_EQ(at.at(2999).text, " 99960");
  EXPECT_EQ(at.at(10).text, " 80000");
  form.Command3.Click();
  EXPECT_EQ(form.Text3.Width(), 49);
}

TEST_F(ProblemTest, ManualStopsAtEveryMultipleOfTheProblemsInterval) {
  form.SetProblem(Errand());
  std::vector<int> stops;
  events.Whenever([this] { return events.WaitingForInput() && form.Command6.Enabled() && form.NextPressed == 0; },
                  [this, &stops] {
                    stops.push_back(form.StepCounter);
                    form.Command6.Click();
                  });
  form.Command4.Click();
  // Every 10 minutes; the stop at 0.0 goes on at once, as the reset leaves
  // NextPressed at 1.
  EXPECT_EQ(stops, (std::vector<int>{400, 300, 200, 100}));
}

TEST_F(ProblemTest, AnotherProblemShownDuringARunEndsIt) {
  CheckAll();
  // During the wait of the step at 12.0 minutes of the lake run.
  events.When([this] { return form.StepCounter == 480; }, [this] { form.SetProblem(Meeting()); });
  form.Command2.Click();
  // The run stopped at once: the meeting problem stands at its initial screen.
  EXPECT_EQ(form.Text1.Text(), "0.0");
  EXPECT_FLOAT_EQ(form.Shape1[0].Top(), 600);
  EXPECT_FLOAT_EQ(form.Shape1[1].Top(), 200);
  const FormSnapshot s = FormSnapshot::Of(form);
  for (const auto& [name, ends] : ParkedLines()) ExpectParked(s, name);
  EXPECT_EQ(form.Label6.Caption(), "出会い");
}

}  // namespace
}  // namespace wg::test
