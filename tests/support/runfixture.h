// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "playback/playback.h"
#include "stage/form1.h"
#include "tests/support/formsnapshot.h"
#include "tests/support/scriptedevents.h"
#include "toggles/toggles.h"

namespace wg::test {

// A started window with the runs and the toggles wired, on the scripted pass.
// The speed box reads "1", so every step waits (two passes) on the virtual clock.
// Header only: a test using it links wg_playback and wg_toggles besides
// wg_testsupport.
struct RunWindow {
  RunWindow() {
    driver = playback::Wire(form);
    toggles::Wire(form);
    form.Load();
    form.Combo1.SetText("1");
  }

  void CheckAll() {
    for (CheckBox* box : {&form.Check1, &form.Check2, &form.Check3, &form.Check4, &form.Check5, &form.Check6})
      box->SetValue(1);
  }

  ScriptedEvents events;
  Form1 form{events, events};
  std::shared_ptr<const playback::RunDriver> driver;
};

// The same window as a test fixture, with ways to watch a run in it.
class RunFixture : public ::testing::Test, protected RunWindow {
 protected:
  // Keeps the window as it stands during the wait of the first step with
  // StepCounter == step (the first pass that sees it); with a depth, only a
  // pass nested that deep counts (1: the outer run's own waits).
  void CaptureAt(int step, std::map<int, FormSnapshot>& into, int depth = 0) {
    events.Watch([this, step, depth, &into] {
      if (depth != 0 && events.Depth() != depth) return;
      if (form.StepCounter == step && into.count(step) == 0) into[step] = FormSnapshot::Of(form);
    });
  }

  // True while a manual run stands in a stop at `step`.
  bool StopAt(int step) const {
    return events.WaitingForInput() && form.StepCounter == step && form.NextPressed == 0;
  }

  // Presses "次" at every stop that waits for it.
  void PressNextAtEveryStop() {
    events.Whenever([this] { return events.WaitingForInput() && form.Command6.Enabled() && form.NextPressed == 0; },
                    [this] { form.Command6.Click(); });
  }
};

inline void ExpectEnds(const FormSnapshot& s, const std::string& name, LineEnds want) {
  SCOPED_TRACE(name + " at step " + std::to_string(s.StepCounter));
  ASSERT_EQ(s.Lines.count(name), 1u);
  const LineEnds& got = s.Lines.at(name);
  EXPECT_FLOAT_EQ(got.X1, want.X1);
  EXPECT_FLOAT_EQ(got.Y1, want.Y1);
  EXPECT_FLOAT_EQ(got.X2, want.X2);
  EXPECT_FLOAT_EQ(got.Y2, want.Y2);
}

inline void ExpectParked(const FormSnapshot& s, const std::string& name) {
  ExpectEnds(s, name, ParkedLines().at(name));
}

inline void ExpectBox(const BoxPlace& got, const BoxPlace& want) {
  EXPECT_EQ(got.Text, want.Text);
  EXPECT_FLOAT_EQ(got.Left, want.Left);
  EXPECT_FLOAT_EQ(got.Top, want.Top);
}

}  // namespace wg::test
