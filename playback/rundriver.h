// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/schedule.h"
#include "playback/runkind.h"
#include "stage/form1.h"

namespace wg::playback {

// The run that the four run buttons share: the reset, then one loop per
// phase of the problem on the window's one StepCounter, each step placing
// the markers, the clock and the overlays and then waiting the display
// delay, a manual run also stopping at every multiple of the problem's
// interval. A run ends early when the program ends or another problem is
// shown.
//
// Runs nest: a run button clicked inside a wait starts a whole run there.
// The driver counts the runs in progress on its window and refuses a new one
// beyond MaxDepth, so that a teacher clicking on and on cannot exhaust the
// stack.
class RunDriver {
 public:
  // Stack per nested level, measured as the distance between a local in the
  // click action of consecutive levels: on the scripted pass
  // (tests/playback/nesting_test.cpp, BoundAndStackPerLevel) 528 bytes
  // optimised, 944 in a debug build, 2016 with ASan and UBSan; on the real Qt
  // loop (offscreen and xcb under Xvfb, a posted press and release on the
  // button, optimised) 2176 bytes, Qt's dispatch frames included. Allowing
  // even 50 KiB per level for other platforms and input paths, 32 levels take
  // 1.6 MiB of an 8 MiB stack. No lesson nests runs anywhere near that deep.
  static constexpr int MaxDepth = 32;

  explicit RunDriver(Form1& form) : form(form) {}

  // A run of the given kind; does nothing when MaxDepth runs are already in
  // progress or the problem has fewer walkers than the kind moves. Returns early, without another step, once the program is ending.
  void Run(RunKind kind, bool manual);

  // Runs now in progress, nested in one another.
  int Depth() const { return depth; }
  // Of those, the manual ones: "次" may be enabled only while one is going on.
  int ManualRuns() const { return manualRuns; }
  // Whether the innermost run in progress stands at a stop now, waiting for
  // "次", rather than moving between stops: the presenter's key presses "次"
  // only then, so that a second press meant for this stop does not pass the
  // next one as well.
  bool AtStop() const { return atStop; }

 private:
  struct Course;
  // Each returns false once the program is ending or the problem changed.
  bool Loop(const Course& run, const model::RunPhase& phase);
  bool Step(const Course& run, const model::RunPhase& phase);
  bool Stop(const Course& run, const std::string& clock);
  bool GoesOn(const Course& run) const;

  Form1& form;
  int depth = 0;
  int manualRuns = 0;
  bool atStop = false;
};

}  // namespace wg::playback
