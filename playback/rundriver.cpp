// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/rundriver.h"

#include <string>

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

void RunDriver::Run(RunKind kind, bool manual) {
  if (depth >= MaxDepth) return;
  InProgress level(depth, true);
  InProgress manualLevel(manualRuns, manual);
  // A run started inside a stop moves: the stop around it waits on only
  // once this run has returned.
  Holding moving(atStop, false);
  using model::Phase;
  form.Reset();
  if (!Loop(kind, manual, Phase::FirstLeg, 600, 301)) return;
  if (!Loop(kind, manual, Phase::Rest, 300, 226)) return;
  if (kind == RunKind::P) form.Line12.SetBorderWidth(5);
  if (!Loop(kind, manual, Phase::SecondLeg, 225, 100)) return;
  if (manual) form.Command6.SetEnabled(false);
  form.Tell(EndNews(form.Text1.Text()), true);
}

// The loop reads the shared counter when it decreases it, so a run nested in
// a wait, which leaves 99, ends this phase.
bool RunDriver::Loop(RunKind kind, bool manual, model::Phase phase, int first, int last) {
  form.StepCounter = first;
  do {
    if (!Step(kind, manual, phase)) return false;
    --form.StepCounter;
  } while (form.StepCounter >= last);
  return true;
}

bool RunDriver::Step(RunKind kind, bool manual, model::Phase phase) {
  const int i = form.StepCounter;
  form.Shape1[0].SetTop(static_cast<float>(model::PTop(i)));
  if (kind == RunKind::PAndQ) form.Shape1[1].SetTop(static_cast<float>(model::QTop(i)));
  // The stop rule reads this text, not the clock box, which a nested action
  // may have changed by then.
  const std::string clock = model::FormatMinutes(model::ClockMinutes(i));
  form.Text1.SetText(clock);
  UpdateOverlays(form, i, phase, kind, clock);
  // An automatic run is told every five minutes, as often as a listener can
  // follow; its start is the reset's and its end is told on its own.
  const bool mark = IsStop(clock, phase);
  if (!manual && mark && model::ClockMinutes(i) > 0) form.Tell(ClockNews(clock), false);
  Delay(form, SpeedTextToMs(form.Combo1.Text()));
  if (form.Events().Ending()) return false;
  if (manual && mark) return Stop(clock);
  return true;
}

// Pending input is handled at least once, even when "次" was pressed before
// the stop; then the stop sleeps until input for as long as nothing has set
// NextPressed.
bool RunDriver::Stop(const std::string& clock) {
  EventPass& events = form.Events();
  form.Command6.SetEnabled(true);
  form.Tell(ClockNews(clock), true);
  {
    Holding stopped(atStop, true);
    events.Pass(form.Ticks().Now());
    while (form.NextPressed == 0 && !events.Ending()) events.PassUntilInput();
  }
  if (events.Ending()) return false;
  form.NextPressed = 0;
  return true;
}

}  // namespace wg::playback
