// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/eventpass.h"

namespace wg::test {

// A scripted event pass on a virtual clock, for driving behaviour code that
// waits (runs, Delay, manual stops) deterministically and without real time.
//
//   ScriptedEvents events;
//   Form1 form(events, events);          // it is both the pass and the clock
//   WireBehaviour(form);
//   form.Load();
//   events.AtPass(150, [&] { form.Command1.Click(); });
//   events.Whenever([&] { return events.WaitingForInput() && form.Command6.Enabled(); },
//                   [&] { form.Command6.Click(); });
//   form.Command2.Click();
//
// Model of one pass, Pass(deadline) or PassUntilInput():
//   1. The pass is counted (Passes() is its number, from 1) and every watcher
//      runs: watchers only look, they are not input.
//   2. "Sleep": if no scripted input is due, the clock moves on to the earliest
//      AtTick action or, for Pass, to the deadline, whichever comes first; the
//      clock never goes back. Input that is due wakes the pass at once.
//   3. Every input action due now runs, in the order it was scripted. An
//      action runs to its end inside the pass and may itself nest passes.
//      A condition is looked at just before its turn, after the actions
//      scripted before it have run in this pass: script a specific action
//      ("初期画面 at the stop at 20.0") before a general one ("press 次 at every
//      stop"), or the general one releases the stop first.
//      AtPass, AtTick and When actions run once; Whenever actions every time
//      their condition holds. An action may script more actions.
// PassUntilInput with no input due and no AtTick action left would sleep for
// ever: the test fails (unless ExpectHang() was called) and the program is
// ended, so every waiting run unwinds instead of hanging the test.
// After End() every pass returns at once, runs nothing and is still counted.
// A runaway loop of passes (more than PassLimit()) fails the test and ends.
class ScriptedEvents : public EventPass, public TickCounter {
 public:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;

  ScriptedEvents();
  ~ScriptedEvents() override;

  // TickCounter: the virtual clock, in milliseconds, starting at Start().
  Tick Now() const override { return clock; }
  // Moves the clock on, for an action that stands for time passing.
  void Advance(Tick ms);
  void SetNow(Tick value) { clock = value; }

  // EventPass.
  void Pass(Tick deadline) override;
  void PassUntilInput() override;
  bool Ending() const override { return ending; }
  void End() override { ending = true; }

  // Script. Input actions:
  // once, at the pass with this number (from 1; see Passes());
  void AtPass(int pass, Action action);
  // once, at the first pass at or after this tick; a pass sleeping towards a
  // later deadline wakes at the tick;
  void AtTick(Tick tick, Action action);
  // once, at the first pass at which the condition holds;
  void When(Condition condition, Action action);
  // at every pass at which the condition holds.
  void Whenever(Condition condition, Action action);
  // Looks at every pass, before any input of that pass is handled.
  void Watch(Action watcher);

  // Observation.
  int Passes() const { return passes; }
  int PassesUntilInput() const { return passesUntilInput; }
  // Passes now in progress, nested in one another (0 outside any pass).
  int Depth() const { return static_cast<int>(kinds.size()); }
  // True while the innermost pass in progress is a PassUntilInput.
  bool WaitingForInput() const { return !kinds.empty() && kinds.back(); }
  // How many times a PassUntilInput found nothing to wake it.
  int Hangs() const { return hangs; }

  // The next hangs end the program without failing the test.
  void ExpectHang() { hangIsExpected = true; }
  int PassLimit() const { return passLimit; }
  void SetPassLimit(int value) { passLimit = value; }

  static constexpr Tick Start() { return 1000; }

 private:
  struct Item;
  void Enter(bool untilInput);
  bool AnyDue() const;
  bool Due(const Item& item) const;
  void RunDue();
  bool EarliestTick(Tick& tick) const;

  Tick clock = Start();
  bool ending = false;
  int passes = 0;
  int passesUntilInput = 0;
  int hangs = 0;
  bool hangIsExpected = false;
  int passLimit = 5'000'000;
  std::vector<bool> kinds;
  std::vector<std::shared_ptr<Item>> items;
  std::vector<Action> watchers;
};

}  // namespace wg::test
