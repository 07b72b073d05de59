// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/timeline.h"
#include "stage/form1.h"
#include "stage/textrooms.h"
#include "tests/stage/quietevents.h"

namespace wg::test {
namespace {

model::Problem Axes(double metres, double minutes) {
  model::Problem p = model::LakeProblem();
  p.Title = "軸";
  p.Length = metres;
  p.AxisMinutes = minutes;
  p.TimeStep = 0;
  p.DistanceStep = 0;
  p.Walkers = {{"P", 0, model::End::Near, {{false, metres / minutes, model::End::Far, minutes}}}};
  return p;
}

// The lefts of the numbers in the time caption, by the layout's widths
// (digits 14, point 5, blank 9 at 28 pixels).
std::vector<float> NumberLefts(const Label& label) {
  std::vector<float> lefts;
  float pen = label.Left();
  bool inNumber = false;
  for (char c : label.Caption()) {
    if (c != ' ' && !inNumber) lefts.push_back(pen);
    inNumber = c != ' ';
    pen += c == ' ' ? 9 : c == '.' ? 5 : 14;
  }
  return lefts;
}

struct GridRow {
  double metres, minutes;
  double timeStep, distanceStep;  // the round steps chosen
  int timeLines, distanceLines;   // grid lines shown beyond the axes
};

// Each number stands over its grid line (one pixel left of centre in the
// layout) within half a blank; the distance numbers sit on their lines; the
// grid shows half steps where the layout holds them.
TEST(ProblemGrid, NumbersStandOnTheirLinesForAnyAxes) {
  // Half steps where they fit the layout's 13 and 9 lines (the lesson's
  // 50 pixels, or 60 for 120 pixels a number), else the numbered lines only:
  // 6 numbers of 66.7 pixels give 6 lines, 5 of 80 give 5.
  const GridRow rows[] = {
      {3200, 60, 10, 400, 13, 9}, {1800, 30, 5, 300, 13, 6}, {2400, 50, 10, 400, 10, 6},
      {1200, 60, 10, 200, 13, 6}, {1500, 20, 4, 250, 10, 6}, {500, 45, 10, 100, 9, 5},
      // Numbers below 1 keep their zero: "0.4", not ".4".
      {2, 2, 0.4, 0.4, 10, 5},
  };
  for (const GridRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.metres) + " m, " + std::to_string(row.minutes) + " min");
    QuietEvents events;
    Form1 form(events, events, Axes(row.metres, row.minutes));
    form.Load();
    const model::Schedule& s = *form.Schedule();
    EXPECT_DOUBLE_EQ(s.TimeStep(), row.timeStep);
    EXPECT_DOUBLE_EQ(s.DistanceStep(), row.distanceStep);

    const std::vector<float> lefts = NumberLefts(form.Label13);
    const int times = static_cast<int>(std::floor(row.minutes / row.timeStep + 1e-9));
    ASSERT_EQ(static_cast<int>(lefts.size()), times) << form.Label13.Caption();
    for (int k = 1; k <= times; ++k) {
      const std::string number = model::PlainNumber(k * row.timeStep);
      float width = 0;
      for (char c : number) width += c == '.' ? 5 : 14;
      const float target = static_cast<float>(s.MinuteX(k * row.timeStep)) - width / 2 - 1;
      EXPECT_NEAR(lefts[static_cast<std::size_t>(k - 1)], target, 4.5) << k;
    }

    const int distances = static_cast<int>(std::floor(row.metres / row.distanceStep + 1e-9));
    for (int k = 0; k < form.Label16.Count(); ++k) {
      const Label& number = form.Label16[k];
      EXPECT_EQ(number.Visible(), k < distances) << k;
      if (k >= distances) continue;
      EXPECT_EQ(number.Caption(), " " + model::PlainNumber((k + 1) * row.distanceStep));
      EXPECT_FLOAT_EQ(number.Top(), static_cast<float>(model::TraceY(s.MetreTop((k + 1) * row.distanceStep)) - 13));
    }
    int shownAcross = 0;
    for (int k = 1; k < form.Line7.Count(); ++k) shownAcross += form.Line7[k].Visible() ? 1 : 0;
    int shownUp = 0;
    for (int k = 1; k < form.Line8.Count(); ++k) shownUp += form.Line8[k].Visible() ? 1 : 0;
    EXPECT_EQ(shownUp, row.timeLines);
    EXPECT_EQ(shownAcross, row.distanceLines);
    // The grid keeps the lines the lesson's grid made, whatever the problem.
    EXPECT_EQ(form.Line7.Count(), 10);
    EXPECT_EQ(form.Line8.Count(), 14);
  }
}

// A title longer than the lesson's keeps clear of the clock: its box ends
// at its room, and the renderer fits the caption into it.
TEST(ProblemGrid, ALongTitleKeepsClearOfTheClock) {
  QuietEvents events;
  model::Problem p = model::LakeProblem();
  p.Title = "とても長い題名の問題を一つ";
  Form1 form(events, events, p);
  form.Load();
  EXPECT_EQ(form.Label6.Font().Px, 35);
  EXPECT_EQ(form.Label6.Width(), TitleRoom);
  EXPECT_LE(form.Label6.Left() + form.Label6.Width(), form.Label1.Left() - 8);
  form.SetProblem(model::LakeProblem());
  EXPECT_EQ(form.Label6.Font().Px, 35);
}

// P's third line is drawn thinner than his others only where it runs along
// Q's, so that Q's shows beside it; elsewhere a thin line would mean nothing.
TEST(ProblemGrid, ALegIsThinOnlyAlongTheOtherWalkersLine) {
  using model::End;
  const model::Walker q{"Ｑ", 0, End::Near, {{false, 64, End::Far, 50}}};
  const struct {
    const char* why;
    std::vector<model::Walker> walkers;
    float width;
  } rows[] = {
      {"the lake: P's last leg along Q's", model::LakeProblem().Walkers, 3},
      {"three legs of P, the last apart from Q's",
       {{"Ｐ", 0, End::Near, {{false, 80, End::Far, 30}, {true, 0, End::Far, 5}, {false, 80, End::Far, 10}}}, q},
       5},
      {"Q sets out late and meets P only at the lake", {model::LakeProblem().Walkers[0], {"Ｑ", 45, End::Near, {{false, 640, End::Far, 5}}}}, 5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    QuietEvents events;
    model::Problem p = model::LakeProblem();
    p.Walkers = row.walkers;
    Form1 form(events, events, p);
    form.Load();
    EXPECT_EQ(form.Line12.BorderWidth(), row.width);
  }
}

}  // namespace
}  // namespace wg::test
