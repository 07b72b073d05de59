// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/schedule.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/timeline.h"

namespace wg::model {
namespace {

// Leg boundaries worked out from fractional minutes may miss a tenth by a
// rounding error; a step within this of a boundary lies on it.
constexpr double Slack = 1e-9;

double EndMetres(End end, double length) { return end == End::Near ? 0 : length; }

}  // namespace

Schedule::Schedule(Problem given) : problem(std::move(given)) {
  firstStep = static_cast<int>(std::lround(problem.AxisMinutes * 10));
  pixelsPerStep = AxisPixels / firstStep;
  for (const Walker& walker : problem.Walkers) {
    Plan plan;
    plan.StartTenths = walker.Start * 10;
    plan.StartMetres = EndMetres(walker.From, problem.Length);
    double tenths = plan.StartTenths;
    double metres = plan.StartMetres;
    for (const Leg& leg : walker.Legs) {
      Span span;
      span.StartTenths = tenths;
      span.StartMetres = metres;
      span.Velocity = leg.Rest ? 0 : leg.Towards == End::Far ? leg.Speed : -leg.Speed;
      tenths += leg.Minutes * 10;
      metres += span.Velocity * leg.Minutes;
      // A leg that ends at an end of the road ends exactly there.
      for (End end : {End::Near, End::Far}) {
        const double at = EndMetres(end, problem.Length);
        if (std::abs(metres - at) < 1e-6 * problem.Length) metres = at;
      }
      span.EndTenths = tenths;
      span.EndMetres = metres;
      plan.Spans.push_back(span);
    }
    plan.EndTenths = tenths;
    plans.push_back(std::move(plan));
  }
  for (int walkers = 1; walkers <= Walkers(); ++walkers) runs.push_back(PhasesOf(walkers));
  timeStep = problem.TimeStep > 0 ? problem.TimeStep : RoundStep(problem.AxisMinutes);
  distanceStep = problem.DistanceStep > 0 ? problem.DistanceStep : RoundStep(problem.Length);
}

std::vector<RunPhase> Schedule::PhasesOf(int walkers) const {
  double end = 0;
  for (int w = 0; w < walkers; ++w) end = std::max(end, PlanOf(w).EndTenths);
  const int last = firstStep - static_cast<int>(std::ceil(end - Slack));
  std::vector<RunPhase> phases;
  for (int step = firstStep; step >= last; --step) {
    std::array<int, MaxWalkers> legs{};
    for (int w = 0; w < walkers; ++w) legs[static_cast<std::size_t>(w)] = LegAt(w, step);
    if (phases.empty() || phases.back().Legs != legs) phases.push_back({step, step, legs});
    phases.back().Last = step;
  }
  return phases;
}

int Schedule::LegAt(int walker, int step) const {
  const Plan& plan = PlanOf(walker);
  const double tenths = firstStep - step;
  if (tenths < plan.StartTenths - Slack) return -1;
  const int legs = static_cast<int>(plan.Spans.size());
  for (int leg = 0; leg < legs; ++leg)
    if (tenths < plan.Spans[static_cast<std::size_t>(leg)].EndTenths - Slack) return leg;
  return tenths <= plan.EndTenths + Slack ? legs - 1 : legs;
}

// Worked from whole steps and whole products, so that a leg starting on a
// tenth gives the marker the same top as the lesson's formulas do: 600 − i
// for P's first leg, 600 − 4 × (600 − i) / 5 for Q.
double Schedule::SpanTop(const Span& span, int step) const {
  const double steps = (firstStep - step) - span.StartTenths;
  return MetreTop(span.StartMetres) - (RoadPixels * span.Velocity * steps) / (problem.Length * 10);
}

double Schedule::LegTop(int walker, int leg, int step) const {
  const Plan& plan = PlanOf(walker);
  if (leg < 0) return StartTop(walker);
  if (leg >= static_cast<int>(plan.Spans.size())) return EndTop(walker);
  return SpanTop(plan.Spans[static_cast<std::size_t>(leg)], step);
}

double Schedule::StartTop(int walker) const { return MetreTop(PlanOf(walker).StartMetres); }

double Schedule::EndTop(int walker) const {
  const Plan& plan = PlanOf(walker);
  return MetreTop(plan.Spans.empty() ? plan.StartMetres : plan.Spans.back().EndMetres);
}

double Schedule::ArrivalMinutes(int walker) const { return PlanOf(walker).EndTenths / 10; }

double Schedule::Metres(int walker, double minutes) const {
  const Plan& plan = PlanOf(walker);
  const double tenths = minutes * 10;
  if (tenths < plan.StartTenths - Slack) return plan.StartMetres;
  for (const Span& span : plan.Spans)
    if (tenths < span.EndTenths - Slack) return span.StartMetres + span.Velocity * (minutes - span.StartTenths / 10);
  return plan.Spans.empty() ? plan.StartMetres : plan.Spans.back().EndMetres;
}

bool Schedule::AlongOther(int walker, int leg) const {
  if (Walkers() < 2) return false;
  const Plan& plan = PlanOf(walker);
  if (leg < 0 || leg >= static_cast<int>(plan.Spans.size())) return false;
  const Span& span = plan.Spans[static_cast<std::size_t>(leg)];
  const int otherWalker = 1 - walker;
  const Plan& other = PlanOf(otherWalker);
  // The other's line runs from his setting out to his arrival.
  if (span.StartTenths < other.StartTenths - Slack || span.EndTenths > other.EndTenths + Slack) return false;
  const auto same = [&](double tenths) {
    return std::abs(Metres(otherWalker, tenths / 10) - Metres(walker, tenths / 10)) <= 1e-6 * problem.Length;
  };
  if (!same(span.StartTenths) || !same(span.EndTenths)) return false;
  // Both lines are straight between the other's turns.
  for (const Span& turn : other.Spans) {
    if (turn.StartTenths > span.StartTenths && turn.StartTenths < span.EndTenths && !same(turn.StartTenths)) return false;
  }
  return true;
}

Point Schedule::LegStart(int walker, int leg) const {
  const Span& span = PlanOf(walker).Spans[static_cast<std::size_t>(leg)];
  const double y = TraceY(MetreTop(span.StartMetres));
  return {AxisLeft + span.StartTenths * pixelsPerStep, span.StartTenths == 0 ? y + 1 : y};
}

Point Schedule::LegEnd(int walker, int leg) const {
  const Span& span = PlanOf(walker).Spans[static_cast<std::size_t>(leg)];
  return {AxisLeft + span.EndTenths * pixelsPerStep, TraceY(MetreTop(span.EndMetres))};
}

double Schedule::CanvasMetres(double y) const { return (NearTop - (y - TraceY(0))) * problem.Length / RoadPixels; }

int Schedule::GapValue(int step) const {
  if (Walkers() < 2) return 0;
  // Read back from the clock text, so the gap always matches what is shown.
  // A whole number of metres worked out from decimal speeds may fall short
  // of itself by a rounding error; it still shows whole.
  const double m = ReadNumber(FormatMinutes(ClockMinutes(step)));
  return static_cast<int>(std::floor(std::abs(Metres(0, m) - Metres(1, m)) + 1e-6));
}

double RoundStep(double length) {
  double best = 0;
  bool bestEven = false;
  int bestCount = 0;
  for (double power = 0.01; power <= 1e6; power *= 10) {
    for (double mantissa : {1.0, 2.0, 2.5, 3.0, 4.0, 5.0}) {
      const double step = mantissa * power;
      const double parts = length / step;
      // Left out before it is made a whole number: a file may give a road
      // of 1e308 metres, whose count of parts no int holds.
      if (!(parts + Slack >= 4 && parts + Slack < 9)) continue;
      const int count = static_cast<int>(std::floor(parts + Slack));
      const bool even = std::abs(parts - std::round(parts)) < 1e-6;
      // An even division first, then the count nearest six.
      const bool better = best == 0 || (even && !bestEven) ||
                          (even == bestEven && std::abs(count - 6) < std::abs(bestCount - 6));
      if (better) {
        best = step;
        bestEven = even;
        bestCount = count;
      }
    }
  }
  return best > 0 ? best : length / 4;
}

double TraceY(double windowY) { return windowY - 96; }

double GuideY(double windowY) { return windowY - 97; }

}  // namespace wg::model
