// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/rundriver.h"

#include <memory>
#include <string>
#include <vector>

#include "model/timeline.h"
#include "playback/delay.h"
#include "playback/overlays.h"
#include "playback/runnews.h"
#include "playback/speedtext.h"
#include "playback/stoprule.h"

namespace wg::playback {
namespace {

// Counts a run for as long as it is in progress, however it returns.
class InProgress {
 public:
  InProgress(int& count, bool counts) : count(count), counts(counts) {
    if (counts) ++count;
  }
  ~InProgress() {
    if (counts) --count;
  }
  InProgress(const InProgress&) = delete;
  InProgress& operator=(const InProgress&) = delete;

 private:
  int& count;
  bool counts;
};

// Sets a flag for as long as it lives and gives it back its value after,
// however the scope is left.
class Holding {
 public:
  Holding(bool& flag, bool value) : flag(flag), before(flag) { flag = value; }
  ~Holding() { flag = before; }
  Holding(const Holding&) = delete;
  Holding& operator=(const Holding&) = delete;

 private:
  bool& flag;
  bool before;
};

}  // namespace

// What a run needs to know of its problem, fixed at its start.
struct RunDriver::Course {
  std::shared_ptr<const model::Schedule> Schedule;
  int Walkers;
  bool Manual;
  int Problem;
  double LastMinutes;
};

void RunDriver::Run(RunKind kind, bool manual) {
  if (depth >= MaxDepth) return;
  const int walkers = kind == RunKind::P ? 1 : 2;
  if (walkers > form.Schedule()->Walkers()) return;
  InProgress level(depth, true);
  InProgress manualLevel(manualRuns, manual);
  // A run started inside a stop moves: the stop around it waits on only
  // once this run has returned.
  Holding moving(atStop, false);
  form.Reset();
  const std::shared_ptr<const model::Schedule> schedule = form.Schedule();
  const model::Schedule& s = *schedule;
  const Course run{schedule, walkers, manual, form.ProblemCount(), s.ClockMinutes(s.LastStep(walkers))};
  const std::vector<model::RunPhase>& phases = s.Phases(walkers);
  for (std::size_t k = 0; k < phases.size(); ++k) {
    // P's third line runs along Q's in a run of both, thinner; alone he gets
    // it as wide as his others, before the phase it starts in.
    const bool thirdBegins = phases[k].Legs[0] == 2 && (k == 0 || phases[k - 1].Legs[0] != 2);
    if (walkers == 1 && thirdBegins) form.Line12.SetBorderWidth(5);
    if (!Loop(run, phases[k])) return;
  }
  if (manual) form.Command6.SetEnabled(false);
  form.Tell(EndNews(form.Text1.Text()), true);
}

// The loop reads the shared counter when it decreases it, so a run nested in
// a wait, which leaves the counter below its last step, ends this phase.
bool RunDriver::Loop(const Course& run, const model::RunPhase& phase) {
  form.StepCounter = phase.First;
  do {
    if (!Step(run, phase)) return false;
    --form.StepCounter;
  } while (form.StepCounter >= phase.Last);
  return true;
}

bool RunDriver::Step(const Course& run, const model::RunPhase& phase) {
  const model::Schedule& s = *run.Schedule;
  const int i = form.StepCounter;
  for (int w = 0; w < run.Walkers; ++w) {
    const int leg = phase.Legs[static_cast<std::size_t>(w)];
    form.Shape1[w].SetTop(static_cast<float>(s.LegTop(w, leg, i)));
  }
  // The stop rule reads this text, not the clock box, which a nested action
  // may have changed by then.
  const std::string clock = model::FormatMinutes(s.ClockMinutes(i));
  form.Text1.SetText(clock);
  UpdateOverlays(form, s, i, phase, run.Walkers, clock);
  // An automatic run is told at every stop a manual one would make (every
  // five minutes in the lake problem), as often as a listener can follow;
  // its start is the reset's and its end is told on its own.
  const bool mark = IsStop(clock, s.Of().StopMinutes, run.LastMinutes);
  if (!run.Manual && mark && s.ClockMinutes(i) > 0) form.Tell(ClockNews(clock), false);
  Delay(form, SpeedTextToMs(form.Combo1.Text()));
  if (!GoesOn(run)) return false;
  if (run.Manual && mark) return Stop(run, clock);
  return true;
}

bool RunDriver::GoesOn(const Course& run) const {
  return !form.Events().Ending() && form.ProblemCount() == run.Problem;
}

// Pending input is handled at least once, even when "次" was pressed before
// the stop; then the stop sleeps until input for as long as nothing has set
// NextPressed.
bool RunDriver::Stop(const Course& run, const std::string& clock) {
  EventPass& events = form.Events();
  form.Command6.SetEnabled(true);
  form.Tell(ClockNews(clock), true);
  {
    Holding stopped(atStop, true);
    events.Pass(form.Ticks().Now());
    while (form.NextPressed == 0 && GoesOn(run)) events.PassUntilInput();
  }
  if (!GoesOn(run)) return false;
  form.NextPressed = 0;
  return true;
}

}  // namespace wg::playback
