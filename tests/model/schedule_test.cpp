// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace wg::model {
namespace {

Leg Walk(double speed, double minutes, End towards = End::Far) { return {false, speed, towards, minutes}; }
Leg Rest(double minutes) { return {true, 0, End::Far, minutes}; }

Problem Road(double length, double axis, std::vector<Walker> walkers) {
  Problem p;
  p.Title = "test";
  p.Places = {"Ａ", "Ｂ"};
  p.Length = length;
  p.AxisMinutes = axis;
  p.StopMinutes = 5;
  p.Walkers = std::move(walkers);
  return p;
}

// The step at a whole number of tenths of a minute.
int StepAt(const Schedule& s, double minutes) { return s.FirstStep() - static_cast<int>(std::lround(minutes * 10)); }

// A later start that catches up: P at 60 m/min over 2000 m; Q sets out 10
// minutes later at 100 m/min. 60t = 100(t - 10) at t = 25, 1500 m; Q arrives
// at 30, P at 2000 / 60 = 33.3 minutes.
const Problem CatchUp = Road(2000, 40, {{"Ｐ", 0, End::Near, {Walk(60, 2000.0 / 60)}}, {"Ｑ", 10, End::Near, {Walk(100, 20)}}});
// Two walkers from both ends: 70 and 50 m/min over 2400 m meet at
// 2400 / 120 = 20 minutes, 1400 m from the near end.
const Problem Meeting =
    Road(2400, 50, {{"Ｐ", 0, End::Near, {Walk(70, 2400.0 / 70)}}, {"Ｑ", 0, End::Far, {Walk(50, 48, End::Near)}}});
// There and back alone: 1200 m out at 80 (15 min), a rest of 10, back at 60
// (20 min), home at 45.
const Problem ThereAndBack =
    Road(1200, 50, {{"Ｐ", 0, End::Near, {Walk(80, 15), Rest(10), Walk(60, 20, End::Near)}}});

struct TopRow {
  const Problem* problem;
  double minutes;
  double p, q;  // window tops; q ignored with one walker
  int gap;
};

TEST(Schedule, MarkersAndGapsOfTextbookRoads) {
  const TopRow rows[] = {
      {&CatchUp, 0, 600, 600, 0},      {&CatchUp, 5, 540, 600, 300},    {&CatchUp, 10, 480, 600, 600},
      {&CatchUp, 25, 300, 300, 0},     {&CatchUp, 30, 240, 200, 200},   {&CatchUp, 33.4, 200, 200, 0},
      {&Meeting, 0, 600, 200, 2400},   {&Meeting, 20, 366.66666666666669, 366.66666666666669, 0},
      {&Meeting, 34.3, 200, 600 - 400 * 685.0 / 2400, 1715}, {&Meeting, 48, 200, 600, 2400},
      {&ThereAndBack, 15, 200, 0, 0},  {&ThereAndBack, 20, 200, 0, 0},  {&ThereAndBack, 35, 400, 0, 0},
      {&ThereAndBack, 45, 600, 0, 0},
  };
  for (const TopRow& row : rows) {
    SCOPED_TRACE(row.minutes);
    const Schedule s(*row.problem);
    const int step = StepAt(s, row.minutes);
    EXPECT_NEAR(s.Top(0, step), row.p, 1e-9);
    if (s.Walkers() == 2) {
      EXPECT_NEAR(s.Top(1, step), row.q, 1e-9);
      EXPECT_EQ(s.GapValue(step), row.gap);
    }
  }
}

TEST(Schedule, PhasesSplitWhereAnyWalkerOfTheRunChanges) {
  const Schedule s(CatchUp);
  // Q sets out at 10 (step 300) and stands at the end after 30 (from step
  // 99); P arrives at 33.3, inside the step of
  // 33.4, the last one.
  const std::vector<RunPhase>& both = s.Phases(2);
  ASSERT_EQ(both.size(), 4u);
  const int starts[] = {400, 300, 99, 66};
  const std::array<int, 2> legs[] = {{0, -1}, {0, 0}, {0, 1}, {1, 1}};
  for (std::size_t k = 0; k < both.size(); ++k) {
    EXPECT_EQ(both[k].First, starts[k]) << k;
    EXPECT_EQ(both[k].Legs, legs[k]) << k;
  }
  EXPECT_EQ(s.LastStep(2), 66);
  // Alone, P's run is one phase and ends where he arrives too.
  ASSERT_EQ(s.Phases(1).size(), 2u);
  EXPECT_EQ(s.LastStep(1), 66);
}

TEST(Schedule, ArrivedAndNotYetStartedWalkersStandAtTheirEnds) {
  const Schedule s(Meeting);
  EXPECT_EQ(s.StartTop(1), 200);
  EXPECT_EQ(s.EndTop(1), 600);
  EXPECT_EQ(s.LegAt(0, StepAt(s, 40)), 1);  // P arrived
  EXPECT_EQ(s.Top(0, StepAt(s, 40)), 200);
  const Schedule c(CatchUp);
  EXPECT_EQ(c.LegAt(1, StepAt(c, 9.9)), -1);
  EXPECT_EQ(c.Top(1, StepAt(c, 9.9)), 600);
  // A leg's line ends where the leg ends, at his arrival.
  const Point end = s.LegEnd(1, 0);
  EXPECT_DOUBLE_EQ(end.X, 70 + 480 * 600.0 / 500);
  EXPECT_DOUBLE_EQ(end.Y, 504);
}

TEST(Schedule, LinesStartingWithTheRunStartAPixelBelow) {
  const Schedule s(ThereAndBack);
  const Point first = s.LegStart(0, 0);
  const Point back = s.LegStart(0, 2);
  EXPECT_DOUBLE_EQ(first.X, 70);
  EXPECT_DOUBLE_EQ(first.Y, 505);
  EXPECT_DOUBLE_EQ(back.X, 70 + 250 * 600.0 / 500);
  EXPECT_DOUBLE_EQ(back.Y, 104);
}

TEST(Schedule, RoundStepsNumberAnAxisFourToEightTimes) {
  const struct {
    double length;
    double step;
  } rows[] = {{60, 10}, {50, 10}, {45, 10}, {30, 5}, {3200, 400}, {2000, 400}, {1200, 200}, {90, 20}, {7, 1}};
  for (const auto& row : rows) {
    const double step = RoundStep(row.length);
    EXPECT_DOUBLE_EQ(step, row.step) << row.length;
    const int count = static_cast<int>(std::floor(row.length / step + 1e-9));
    EXPECT_GE(count, 4) << row.length;
    EXPECT_LE(count, 8) << row.length;
  }
}

}  // namespace
}  // namespace wg::model
