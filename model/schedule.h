// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/problem.h"

namespace wg::model {

// A point on the graph canvas.
struct Point {
  double X = 0;
  double Y = 0;
};

// A run of steps in which no walker of the run changes what he does.
struct RunPhase {
  int First = 0;
  int Last = 0;
  // The leg each walker is on: -1 before he sets out, his number of legs once
  // he has arrived.
  std::array<int, MaxWalkers> Legs{};
};

// A problem worked out step by step. A run counts its step down from
// FirstStep, ten times the axis's minutes (600), to the step at which the last
// walker of the run has arrived (100); one step is a tenth of a minute. The
// window's numbers: the road runs from window y 600 (the near end) up to 200
// (the far end); the time axis from canvas x 70 over 600 pixels.
class Schedule {
 public:
  static constexpr double NearTop = 600;
  static constexpr double RoadPixels = 400;
  static constexpr double AxisLeft = 70;
  static constexpr double AxisPixels = 600;

  // The problem must have passed the checks of the problem file (or be the
  // lake problem).
  explicit Schedule(Problem problem);

  const Problem& Of() const { return problem; }
  int Walkers() const { return static_cast<int>(problem.Walkers.size()); }
  int FirstStep() const { return firstStep; }
  // A run moves walker 1 alone (walkers 1) or walkers 1 and 2 (walkers 2).
  int LastStep(int walkers) const { return runs[walkers - 1].back().Last; }
  const std::vector<RunPhase>& Phases(int walkers) const { return runs[walkers - 1]; }

  double ClockMinutes(int step) const { return (firstStep - step) / 10.0; }
  // The walker's leg at a step: -1 before he sets out, his number of legs
  // once he has arrived.
  int LegAt(int walker, int step) const;
  // Window y of the top of a walker's marker.
  double Top(int walker, int step) const { return LegTop(walker, LegAt(walker, step), step); }
  // The top that a leg gives at a step, where the walker is on that leg or
  // not: -1 stands at his start, his number of legs where he arrived.
  double LegTop(int walker, int leg, int step) const;
  // Where a walker starts and where he arrives, as marker tops.
  double StartTop(int walker) const;
  double EndTop(int walker) const;
  double ArrivalMinutes(int walker) const;
  // Metres from the near end at a moment.
  double Metres(int walker, double minutes) const;

  double TimeX(int step) const { return AxisLeft + (firstStep - step) * pixelsPerStep; }
  double MinuteX(double minutes) const { return AxisLeft + 10 * minutes * pixelsPerStep; }
  // Window y of a distance along the road.
  double MetreTop(double metres) const { return NearTop - RoadPixels * metres / problem.Length; }
  // The moment and the distance that a canvas point of the graph stands for.
  double CanvasMinutes(double x) const { return (x - AxisLeft) / pixelsPerStep / 10; }
  double CanvasMetres(double y) const;
  // The graph line of a leg runs from its start to the current point; the
  // line of a leg that begins with the run starts a pixel below, on the axis.
  Point LegStart(int walker, int leg) const;
  Point LegEnd(int walker, int leg) const;

  // Whether a walker's line of a leg lies along the other walker's line all
  // the way, as P's last line lies along Q's in the lake problem.
  bool AlongOther(int walker, int leg) const;
  // How far apart the walkers are, in whole metres, worked out from the
  // minutes the step's clock text shows.
  int GapValue(int step) const;

  // The steps between numbered grid lines: the problem's, or round steps
  // giving 4 to 8 numbers.
  double TimeStep() const { return timeStep; }
  double DistanceStep() const { return distanceStep; }

 private:
  struct Span {
    double StartTenths, EndTenths;
    double StartMetres, EndMetres;
    // Metres per minute towards the far end.
    double Velocity;
  };
  struct Plan {
    double StartTenths, EndTenths;
    double StartMetres;
    std::vector<Span> Spans;
  };

  std::vector<RunPhase> PhasesOf(int walkers) const;
  double SpanTop(const Span& span, int step) const;
  const Plan& PlanOf(int walker) const { return plans[static_cast<std::size_t>(walker)]; }

  Problem problem;
  std::vector<Plan> plans;
  int firstStep = 0;
  double pixelsPerStep = 1;
  std::vector<std::vector<RunPhase>> runs;
  double timeStep = 0;
  double distanceStep = 0;
};

// A round step (1, 2, 2.5, 3, 4 or 5 times a power of ten) that numbers an axis
// of this length 4 to 8 times, dividing it evenly where one does.
double RoundStep(double length);

// Graph lines on the canvas, and position guides, at a window height.
double TraceY(double windowY);
double GuideY(double windowY);

}  // namespace wg::model
