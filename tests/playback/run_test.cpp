// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "tests/support/runfixture.h"

namespace wg::test {
namespace {

using RunTest = RunFixture;

struct EndRow {
  const char* name;
  Button Form1::*button;
  float qTop;
  float line12Width;
};

TEST_F(RunTest, EndStateOfTheAutomaticRuns) {
  const std::vector<EndRow> rows = {{"P", &Form1::Command1, 600, 5}, {"P and Q", &Form1::Command2, 200, 3}};
  for (const EndRow& row : rows) {
    SCOPED_TRACE(row.name);
    (form.*row.button).Click();
    EXPECT_EQ(form.StepCounter, 99);
    EXPECT_EQ(form.Text1.Text(), " 50.0");
    EXPECT_FLOAT_EQ(form.Shape1[0].Top(), 200);
    EXPECT_FLOAT_EQ(form.Shape1[1].Top(), row.qTop);
    EXPECT_FLOAT_EQ(form.Line12.BorderWidth(), row.line12Width);
    EXPECT_FALSE(form.Command6.Enabled());
  }
}

struct SpeedRow {
  const char* text;
  int passes;
  Tick elapsed;
};

// The speed box is read at every step: two passes per step that waits.
TEST_F(RunTest, SpeedTextGivesTheWaitOfEveryStep) {
  const std::vector<SpeedRow> rows = {
      {"20", 1002, 501 * 20}, {"2.5", 1002, 501 * 2}, {"3.5", 1002, 501 * 4}, {"20ms", 1002, 501 * 20},
      {"0", 0, 0},           {"abc", 0, 0},          {"", 0, 0},            {"-5", 0, 0},
  };
  for (const SpeedRow& row : rows) {
    SCOPED_TRACE(row.text);
    form.Combo1.SetText(row.text);
    const int passes = events.Passes();
    const Tick start = events.Now();
    form.Command2.Click();
    EXPECT_EQ(events.Passes() - passes, row.passes);
    EXPECT_EQ(events.Now() - start, row.elapsed);
    EXPECT_EQ(form.StepCounter, 99);
  }
}

// "50" changed to "0" while the 50th step waits: no pass from the next step on.
TEST_F(RunTest, SpeedChangedDuringARun) {
  form.Combo1.SetText("50");
  events.AtPass(100, [&] { form.Combo1.SetText("0"); });
  form.Command1.Click();
  EXPECT_EQ(events.Passes(), 100);
  EXPECT_EQ(form.StepCounter, 99);
}

// Every step of a run that nothing interrupts, in order, with its clock text.
TEST_F(RunTest, StepsAndClockTexts) {
  std::vector<int> steps;
  std::vector<std::string> clocks;
  events.Watch([&] {
    if (steps.empty() || steps.back() != form.StepCounter) {
      steps.push_back(form.StepCounter);
      clocks.push_back(form.Text1.Text());
    }
  });
  form.Command2.Click();
  ASSERT_EQ(steps.size(), 501u);
  for (std::size_t k = 0; k < steps.size(); ++k) EXPECT_EQ(steps[k], 600 - static_cast<int>(k));
  EXPECT_EQ(clocks[0], " 0.0");
  EXPECT_EQ(clocks[1], "0.1");
  EXPECT_EQ(clocks[9], "0.9");
  EXPECT_EQ(clocks[10], " 1.0");
  EXPECT_EQ(clocks[500], " 50.0");
}

struct EndingRow {
  const char* name;
  int endAtPass;
  int clickAtPass;  // 0: no nested run
  int step;
  const char* clock;
};

// "終了" during a wait: the run, and every run it is nested in, return with no
// further step.
TEST_F(RunTest, EndingDuringAWaitStopsEveryRun) {
  const std::vector<EndingRow> rows = {
      {"outer run", 10, 0, 596, "0.4"},
      {"nested run", 20, 5, 593, "0.7"},
  };
  for (const EndingRow& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptedEvents events;
    Form1 form(events, events);
    playback::Wire(form);
    form.Load();
    form.Combo1.SetText("1");
    if (row.clickAtPass > 0) events.AtPass(row.clickAtPass, [&] { form.Command2.Click(); });
    events.AtPass(row.endAtPass, [&] { form.end.Click(); });
    int stepsAfterEnd = 0;
    int lastStep = 0;
    events.Watch([&] {
      if (events.Ending()) ++stepsAfterEnd;
      lastStep = form.StepCounter;
    });
    form.Command1.Click();
    EXPECT_TRUE(events.Ending());
    EXPECT_EQ(events.Passes(), row.endAtPass);
    EXPECT_EQ(stepsAfterEnd, 0);
    EXPECT_EQ(form.StepCounter, row.step);
    EXPECT_EQ(lastStep, row.step);
    EXPECT_EQ(form.Text1.Text(), row.clock);
  }
}

}  // namespace
}  // namespace wg::test
