// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "playback/rundriver.h"
#include "stage/form1.h"
#include "tests/support/scriptedevents.h"

namespace wg::test {

// A class clicking everything at once, on the scripted pass and its virtual
// clock: seeded random actions of every kind a user has (every button but
// "終了", the toggles, the pens, the mouse on the canvas with each button, odd
// speed texts), each also fired from inside the waits of the runs already
// going on, so that runs nest in one another up to the bound. After every
// action the window is checked against what must always hold.
class Storm {
 public:
  // How the storm ends once its actions are done.
  enum class Finale {
    // "終了" is pressed from inside a run nested at least EndDepth deep.
    End,
    // The speed goes back to "1", then only "次" is pressed (or "初期画面"
    // where a stop waits with "次" disabled) until every run is over.
    Calm,
  };
  static constexpr int EndDepth = 8;

  Storm(std::uint32_t seed, Finale finale);
  Storm(const Storm&) = delete;
  Storm& operator=(const Storm&) = delete;
  ~Storm();

  // Performs at least `count` random actions, then the finale. Stops at the
  // first broken invariant; Broken() then says which, after which actions.
  void Rage(int count);

  const std::string& Broken() const { return broken; }
  // What every action must leave true; empty when it holds.
  std::string CheckInvariants() const;

  Form1& Form() { return form; }
  const ScriptedEvents& Events() const { return events; }
  const playback::RunDriver& Driver() const { return *driver; }

  // Figures of the storm so far.
  int Actions() const { return actions; }
  int DeepestRuns() const { return deepest; }
  int RefusedRuns() const { return refused; }
  // Actions performed while this many runs were in progress, by depth.
  const std::vector<int>& ActionsAtDepth() const { return atDepth; }
  // Stops that the calm finale found waiting with "次" disabled (an inner
  // manual run had ended) and released with "初期画面".
  int CalmResets() const { return calmResets; }
  Tick LatestTick() const { return events.Now(); }

  // The moment "終了" was pressed (Finale::End), and what changed after it.
  struct EndRequest {
    bool Made = false;
    int Depth = 0;
    int ManualRuns = 0;
    int StepCounter = 0;
    int Passes = 0;
    int ChangesBefore = 0;
  };
  const EndRequest& Ending() const { return endRequest; }
  // Changes of the clock and the markers so far.
  int StepChanges() const;

  // The speed texts the storm types: blanks, signs, exponents, full-width
  // digits, a thousand digits, a megabyte.
  static const std::vector<std::string>& OddTexts();

 private:
  class ChangeCounter;

  void OnPass();
  void Random();
  void Perform(int kind);
  void Record(std::string what);
  void Check();

  ScriptedEvents events;
  Form1 form{events, events};
  std::shared_ptr<const playback::RunDriver> driver;
  std::unique_ptr<ChangeCounter> changes;
  std::mt19937 rng;
  std::discrete_distribution<int> kinds;
  Finale finale;
  enum class Mode { Storming, Finale } mode = Mode::Storming;
  bool fire = false;
  int target = 0;
  int actions = 0;
  int deepest = 0;
  int refused = 0;
  int calmResets = 0;
  std::vector<int> atDepth;
  std::deque<std::string> trail;
  std::string broken;
  EndRequest endRequest;
};

}  // namespace wg::test
