// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "tests/support/runfixture.h"

namespace wg::test {
namespace {

using InstantGraphTest = RunFixture;

void ExpectCompleteGraphs(const FormSnapshot& s) {
  ExpectEnds(s, "Line9", {70, 505, 369, 205});
  ExpectEnds(s, "Line11", {370, 204, 444, 204});
  ExpectEnds(s, "Line12", {445, 204, 570, 104});
  ExpectEnds(s, "Line10", {70, 505, 570, 104});
  EXPECT_FLOAT_EQ(s.Line12Width, 3);
  for (const char* name : {"Line3(0)", "Line4(0)", "Line3(1)", "Line4(1)", "Line5", "Line6"}) ExpectParked(s, name);
  EXPECT_FLOAT_EQ(s.PTop, 600);
  EXPECT_FLOAT_EQ(s.QTop, 600);
  EXPECT_EQ(s.Clock, "0.0");
  EXPECT_EQ(s.StepCounter, 99);
  EXPECT_FALSE(s.NextEnabled);
}

// Every toggle unchecked, and the speed at 20: the graphs appear whole and
// nothing waits.
TEST_F(InstantGraphTest, EndStateWithEveryToggleUnchecked) {
  form.Combo1.SetText("20");
  form.Command7.Click();
  ExpectCompleteGraphs(FormSnapshot::Of(form));
  EXPECT_FLOAT_EQ(form.Line9.BorderWidth(), 5);
  EXPECT_FLOAT_EQ(form.Line10.BorderWidth(), 5);
  EXPECT_FLOAT_EQ(form.Line11.BorderWidth(), 5);
  EXPECT_EQ(events.Passes(), 0);
}

TEST_F(InstantGraphTest, AfterARunOfPAlone) {
  CheckAll();
  form.Command1.Click();
  ASSERT_FLOAT_EQ(form.Line12.BorderWidth(), 5);
  form.Command7.Click();
  ExpectCompleteGraphs(FormSnapshot::Of(form));
  EXPECT_EQ(form.Text2.Text(), " 50.0");  // the reset parks the box and leaves its text
}

TEST_F(InstantGraphTest, TwiceGivesTheSamePicture) {
  form.Command7.Click();
  form.Command7.Click();
  ExpectCompleteGraphs(FormSnapshot::Of(form));
}

// Check5 has no click action: unchecking it leaves the graphs; the reset parks them.
TEST_F(InstantGraphTest, GraphToggleThenReset) {
  form.Check5.SetValue(1);
  form.Command7.Click();
  form.Check5.Click();
  ExpectCompleteGraphs(FormSnapshot::Of(form));
  form.Command3.Click();
  const FormSnapshot s = FormSnapshot::Of(form);
  for (const char* name : {"Line9", "Line10", "Line11", "Line12"}) ExpectParked(s, name);
}

}  // namespace
}  // namespace wg::test
