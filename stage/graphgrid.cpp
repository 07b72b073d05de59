// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <string>

#include "model/timeline.h"
#include "stage/form1.h"
#include "stage/textrooms.h"

namespace wg {
namespace {

// The grid lines the layout holds on each axis, made at the first drawing;
// the lesson's grid uses them all.
constexpr int DistanceLines = 9;
constexpr int TimeLines = 13;
// How far the grid reaches above the time axis and right of the distance
// axis, in canvas pixels: one half step past the lesson's axes.
constexpr double GridHeight = 450;
constexpr double GridWidth = 650;

// The layout's widths of the axis numbers, in the face the layout was made
// for: the time numbers at 28 pixels, the distance numbers at 27.
constexpr float TimeDigit = 14;
constexpr float TimePoint = 5;
constexpr float TimeBlank = 9;
constexpr float DistanceDigit = 14;
constexpr float DistancePoint = 5;
constexpr float DistanceBlank = 8;

float TextWidth(const std::string& text, float digit, float point, float blank) {
  float width = 0;
  for (char c : text) width += c == ' ' ? blank : c == '.' ? point : digit;
  return width;
}

// Numbered lines every step; a line halfway between them where the layout
// holds that many, else only the numbered ones.
double Spacing(double stepPixels, double reach, int lines) {
  const double half = stepPixels / 2;
  return std::floor(reach / half + 1e-9) <= lines ? half : stepPixels;
}

int Count(double spacing, double reach, int lines) {
  return std::min(lines, static_cast<int>(std::floor(reach / spacing + 1e-9)));
}

}  // namespace

// The axes, the grid lines and the axis labels. The loops count on the
// window's own StepCounter, and each grid line is a copy of the axis as it
// stands at that moment: end points already set, width not yet widened.
// Drawn again for another problem, it reuses the lines it made and hides
// the ones that problem does not need.
void Form1::DrawGraphGrid() {
  const model::Schedule& s = *schedule;
  const model::Problem& problem = s.Of();
  const double distancePixels = model::Schedule::RoadPixels * s.DistanceStep() / problem.Length;
  const double timePixels = model::Schedule::AxisPixels * s.TimeStep() / problem.AxisMinutes;

  const double across = Spacing(distancePixels, GridHeight, DistanceLines);
  const int acrossCount = Count(across, GridHeight, DistanceLines);
  Line7[0].SetBorderWidth(2);
  Line7[0].SetEnds(69, 504, 720, 504);
  for (StepCounter = 1; StepCounter <= DistanceLines; ++StepCounter) {
    const bool made = Line7.Has(StepCounter);
    Line& grid = made ? Line7[StepCounter] : Line7.Create(StepCounter);
    grid.CopyFrom(Line7[0]);
    if (!made) RegisterBehind(grid, Line7[0]);
    grid.SetY1(static_cast<float>(504 - across * StepCounter));
    grid.SetY2(static_cast<float>(504 - across * StepCounter));
    grid.SetVisible(StepCounter <= acrossCount);
  }
  Line7[0].SetBorderWidth(4);

  const double up = Spacing(timePixels, GridWidth, TimeLines);
  const int upCount = Count(up, GridWidth, TimeLines);
  Line8[0].SetBorderWidth(2);
  Line8[0].SetEnds(70, 504, 70, 53);
  for (StepCounter = 1; StepCounter <= TimeLines; ++StepCounter) {
    const bool made = Line8.Has(StepCounter);
    Line& grid = made ? Line8[StepCounter] : Line8.Create(StepCounter);
    grid.CopyFrom(Line8[0]);
    if (!made) RegisterBehind(grid, Line8[0]);
    grid.SetX1(static_cast<float>(70 + up * StepCounter));
    grid.SetX2(static_cast<float>(70 + up * StepCounter));
    grid.SetVisible(StepCounter <= upCount);
  }
  Line8[0].SetBorderWidth(4);

  // The time numbers are one caption whose blanks put each number over its
  // line, one pixel left of centre, by the layout's widths.
  const int times = static_cast<int>(std::floor(problem.AxisMinutes / s.TimeStep() + 1e-9));
  std::string caption;
  float pen = 0;
  for (int k = 1; k <= times; ++k) {
    const std::string number = model::PlainNumber(k * s.TimeStep());
    const float width = TextWidth(number, TimeDigit, TimePoint, TimeBlank);
    const float left = static_cast<float>(model::Schedule::AxisLeft + k * timePixels) - width / 2 - 1;
    if (k == 1) {
      Label13.SetLeft(left);
      pen = left;
    } else {
      const int blanks = std::max(1, static_cast<int>(std::lround((left - pen) / TimeBlank)));
      caption.append(static_cast<std::size_t>(blanks), ' ');
      pen += blanks * TimeBlank;
    }
    caption += number;
    pen += width;
  }
  Label13.SetTop(510);
  // The last numbers of a long axis are fitted short of its unit.
  Label13.SetRoom(TimeUnitLeft - TimeNumbersGap - Label13.Left());
  Label13.SetCaption(caption);
  Label14.SetLeft(TimeUnitLeft);
  Label14.SetTop(512);
  Label14.SetCaption("(分)");
  Label15.SetLeft(35);
  Label15.SetTop(510);
  Label15.SetCaption("Ｏ");

  // The distance numbers end 10 pixels left of the axis where they fit.
  const int distances =
      std::min(Label16.Count(), static_cast<int>(std::floor(problem.Length / s.DistanceStep() + 1e-9)));
  for (StepCounter = 1; StepCounter <= distances; ++StepCounter) {
    Label& number = Label16[StepCounter - 1];
    const std::string text = " " + model::PlainNumber(s.DistanceStep() * StepCounter);
    const float left = std::max(0.0f, 60 - TextWidth(text, DistanceDigit, DistancePoint, DistanceBlank));
    number.SetLeft(left);
    // A number too long for the room left of the axis is fitted into it.
    number.SetRoom(DistanceNumbersEnd - left);
    number.SetTop(static_cast<float>(491 - distancePixels * StepCounter));
    number.SetCaption(text);
    number.SetVisible(true);
  }
  for (int k = distances; k < Label16.Count(); ++k) Label16[k].SetVisible(false);
  Label17.SetLeft(30);
  Label17.SetTop(50);
  Label17.SetCaption("(m)");
}

}  // namespace wg
