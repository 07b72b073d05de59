// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>
#include <string>
#include <vector>

#include "tests/support/runfixture.h"

namespace wg::test {
namespace {

struct ToggleRow {
  const char* name;
  CheckBox Form1::*box;
  std::vector<std::string> lines;  // the lines it parks
  bool text2, text3;               // the value boxes it parks
};

const std::vector<ToggleRow> kToggles = {
    {"Check1", &Form1::Check1, {"Line3(0)", "Line4(0)", "Line3(1)", "Line4(1)"}, false, false},
    {"Check2", &Form1::Check2, {"Line5"}, false, false},
    {"Check3", &Form1::Check3, {"Line6"}, false, false},
    {"Check4", &Form1::Check4, {}, true, false},
    {"Check6", &Form1::Check6, {}, false, true},
};

const std::vector<std::string> kOverlayLines = {"Line3(0)", "Line4(0)", "Line3(1)", "Line4(1)", "Line5", "Line6"};

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names)
    if (n == name) return true;
  return false;
}

// A whole run of P and Q with every toggle checked: what each step looks like
// when nothing is ever unchecked.
std::map<int, FormSnapshot> Reference(const std::vector<int>& steps) {
  RunWindow w;
  w.CheckAll();
  ScriptedEvents& events = w.events;
  Form1& form = w.form;
  std::map<int, FormSnapshot> seen;
  events.Watch([&] {
    for (int step : steps)
      if (form.StepCounter == step && seen.count(step) == 0) seen[step] = FormSnapshot::Of(form);
  });
  form.Command2.Click();
  return seen;
}

using ToggleTest = RunFixture;

// Unchecked during a wait, a toggle parks its elements at once and the run no
// longer moves them; checked again, its overlay is back whole at the next step.
TEST_F(ToggleTest, UncheckAndCheckAgainDuringARun) {
  const std::map<int, FormSnapshot> reference = Reference({401, 399, 299});
  for (const ToggleRow& row : kToggles) {
    SCOPED_TRACE(row.name);
    RunWindow w;
    w.CheckAll();
    ScriptedEvents& events = w.events;
    Form1& form = w.form;
    CheckBox& box = form.*row.box;
    FormSnapshot unchecked;
    events.When([&] { return form.StepCounter == 400; },
                [&] {
                  box.Click();
                  unchecked = FormSnapshot::Of(form);
                });
    events.When([&] { return form.StepCounter == 300; }, [&] { box.Click(); });
    std::map<int, FormSnapshot> seen;
    events.Watch([&] {
      for (int step : {399, 300, 299})
        if (form.StepCounter == step && seen.count(step) == 0) seen[step] = FormSnapshot::Of(form);
    });
    form.Command2.Click();

    EXPECT_EQ(box.Value(), 1);
    for (const FormSnapshot* s : {&unchecked, &seen.at(399), &seen.at(300)}) {
      SCOPED_TRACE(s->StepCounter);
      for (const std::string& name : row.lines) ExpectParked(*s, name);
      if (row.text2) ExpectBox(s->Text2, {"0.0", 568, 8});
      if (row.text3) ExpectBox(s->Text3, {"000", 648, 15});
    }
    // The other overlays go on as if nothing happened.
    const FormSnapshot& ref399 = reference.at(399);
    for (const std::string& name : kOverlayLines)
      if (!Contains(row.lines, name)) ExpectEnds(seen.at(399), name, ref399.Lines.at(name));
    if (!row.text2) ExpectBox(seen.at(399).Text2, ref399.Text2);
    if (!row.text3) ExpectBox(seen.at(399).Text3, ref399.Text3);
    // Checked again during the wait of 30.0, it is back whole at the next step.
    const FormSnapshot& ref299 = reference.at(299);
    for (const std::string& name : row.lines) ExpectEnds(seen.at(299), name, ref299.Lines.at(name));
    if (row.text2) ExpectBox(seen.at(299).Text2, ref299.Text2);
    if (row.text3) ExpectBox(seen.at(299).Text3, ref299.Text3);
  }
}

// Check5 has no action: unchecked, the graph lines freeze where they are;
// checked again, the current phase's lines come back whole, the first leg's
// line stays as it was left.
TEST_F(ToggleTest, GraphToggleFreezesAndComesBack) {
  CheckAll();
  events.When([&] { return form.StepCounter == 400; }, [&] { form.Check5.Click(); });
  events.When([&] { return form.StepCounter == 300; }, [&] { form.Check5.Click(); });
  std::map<int, FormSnapshot> seen;
  for (int step : {399, 300, 299}) CaptureAt(step, seen);
  form.Command2.Click();
  for (int step : {399, 300}) {
    ExpectEnds(seen.at(step), "Line9", {70, 505, 270, 304});
    ExpectEnds(seen.at(step), "Line10", {70, 505, 270, static_cast<float>(600 - 4.0 * 200 / 5 - 96)});
    ExpectParked(seen.at(step), "Line11");
  }
  ExpectEnds(seen.at(299), "Line9", {70, 505, 270, 304});
  ExpectEnds(seen.at(299), "Line11", {370, 204, 371, 204});
  ExpectEnds(seen.at(299), "Line10", {70, 505, 371, static_cast<float>(600 - 4.0 * 301 / 5 - 96)});
  ExpectEnds(FormSnapshot::Of(form), "Line9", {70, 505, 270, 304});
}

// After a run: unchecking parks at once (and puts the value boxes' texts back).
TEST_F(ToggleTest, UncheckAfterARun) {
  CheckAll();
  form.Command2.Click();
  for (const ToggleRow& row : kToggles) {
    SCOPED_TRACE(row.name);
    const FormSnapshot before = FormSnapshot::Of(form);
    (form.*row.box).Click();
    const FormSnapshot after = FormSnapshot::Of(form);
    for (const std::string& name : kOverlayLines) {
      if (Contains(row.lines, name)) {
        ExpectParked(after, name);
        EXPECT_NE(before.Lines.at(name).X2, ParkedLines().at(name).X2);
      } else {
        ExpectEnds(after, name, before.Lines.at(name));
      }
    }
    ExpectBox(after.Text2, row.text2 ? BoxPlace{"0.0", 568, 8} : before.Text2);
    ExpectBox(after.Text3, row.text3 ? BoxPlace{"000", 648, 15} : before.Text3);
  }
  // The graph toggle leaves the lines; "初期画面" parks them.
  form.Check5.Click();
  ExpectEnds(FormSnapshot::Of(form), "Line10", {70, 505, 570, 104});
  form.Command3.Click();
  for (const char* name : {"Line9", "Line10", "Line11", "Line12"}) ExpectParked(FormSnapshot::Of(form), name);
}

// Checking a toggle with no run going moves nothing.
TEST_F(ToggleTest, CheckingMovesNothing) {
  const FormSnapshot before = FormSnapshot::Of(form);
  for (const ToggleRow& row : kToggles) (form.*row.box).Click();
  const FormSnapshot after = FormSnapshot::Of(form);
  for (const auto& [name, ends] : ParkedLines()) ExpectEnds(after, name, before.Lines.at(name));
  ExpectBox(after.Text2, before.Text2);
  ExpectBox(after.Text3, before.Text3);
}

}  // namespace
}  // namespace wg::test
