// SPDX-License-Identifier: GPL-3.0-or-later
#include <map>
#include <string>
#include <vector>

#include "tests/support/runfixture.h"

namespace wg::test {
namespace {

// Plays runs with chosen toggles and checks where lines, markers and value boxes stand at selected
// steps. Each test sets its toggles, registers captures by step number, then clicks a run button;
// the whole run plays inside that click, and the captured snapshots are compared afterwards.
// Captures must therefore be registered before the click. The step counts down from 600 to 100, so
// minutes are (600 - step) / 10 and the graph's x is 670 - step: step 301 gives 29.9 and 369.
struct OverlayRow {
  int step;
  std::string clock;
  // Q falls 0.8 per step from 600: at step 301, 600 - 4 * 299 / 5 = 360.8. P falls 1 per step to
  // 300, rests until step 225, then also falls 0.8 per step to 200.
  float pTop, qTop;
  // Only the lines named here are compared, so a line left out of a row is not checked at that
  // step.
  std::map<std::string, LineEnds> lines;
  // Text, left and top. At step 301 x is 369, so the boxes stand at 369 - 30 = 339 and 369 + 5 =
  // 374. The gap value is eight times the markers' distance, 8 * 59.8 = 478.4, shown as 478; its
  // top lies 14 above the middle of Line5, (204 + 263.8) / 2 - 14 = 219.9.
  BoxPlace text2, text3;
};

// All six toggles checked, run of P and Q. Lines a row leaves unnamed keep what an earlier step gave them.
const std::vector<OverlayRow> kRows = {
    {600, " 0.0", 600, 600,
     {{"Line9", {70, 505, 70, 504}},
      {"Line10", {70, 505, 70, 504}},
      {"Line3(0)", {134, 601, 280, 601}},
      {"Line3(1)", {0, 503, 70, 503}},
      {"Line4(0)", {190, 600.8f, 280, 600.8f}},
      {"Line4(1)", {0, 503, 70, 503}},
      {"Line6", {70, 55, 70, 503}},
      {"Line5", {70, 503, 70, 503}},
      {"Line11", {488, 16, 512, 16}},
      {"Line12", {520, 16, 544, 16}}},
     {" 0.0", 40, 510},
     {" 0", 75, 489}},
    {301, " 29.9", 301, 360.8f,
     {{"Line9", {70, 505, 369, 205}},
      {"Line10", {70, 505, 369, 264.8f}},
      {"Line3(0)", {134, 302, 280, 302}},
      {"Line3(1)", {0, 204, 369, 204}},
      {"Line4(0)", {190, 361.6f, 280, 361.6f}},
      {"Line4(1)", {0, 263.8f, 369, 263.8f}},
      {"Line6", {369, 55, 369, 503}},
      {"Line5", {369, 204, 369, 263.8f}},
      {"Line11", {488, 16, 512, 16}}},
     {" 29.9", 339, 510},
     {" 478", 374, 219.9f}},
    {300, " 30.0", 300, 360,
     {{"Line9", {70, 505, 369, 205}},
      {"Line11", {370, 204, 370, 204}},
      {"Line10", {70, 505, 370, 264}},
      {"Line3(0)", {134, 301, 280, 301}},
      {"Line3(1)", {0, 203, 370, 203}},
      {"Line4(0)", {190, 360.8f, 280, 360.8f}},
      {"Line4(1)", {0, 263, 370, 263}},
      {"Line6", {370, 55, 370, 503}},
      {"Line5", {370, 204, 370, 263}},
      {"Line12", {520, 16, 544, 16}}},
     {" 30.0", 340, 510},
     {" 480", 375, 219.5f}},
    {226, " 37.4", 300, 300.8f,
     {{"Line11", {370, 204, 444, 204}},
      {"Line10", {70, 505, 444, 204.8f}},
      {"Line3(0)", {134, 301, 280, 301}},
      {"Line3(1)", {0, 203, 444, 203}},
      {"Line4(0)", {190, 301.6f, 280, 301.6f}},
      {"Line4(1)", {0, 203.8f, 444, 203.8f}},
      {"Line6", {444, 55, 444, 503}},
      {"Line5", {444, 204, 444, 203.8f}}},
     {" 37.4", 414, 510},
     {" 6", 449, 189.9f}},
    {225, " 37.5", 300, 300,
     {{"Line12", {445, 204, 445, 204}},
      {"Line11", {370, 204, 444, 204}},
      {"Line10", {70, 505, 445, 204}},
      {"Line3(0)", {134, 301, 280, 301}},
      {"Line3(1)", {0, 203, 445, 203}},
      {"Line4(0)", {190, 300.8f, 280, 300.8f}},
      {"Line4(1)", {0, 203, 445, 203}},
      {"Line6", {445, 55, 445, 503}},
      {"Line5", {445, 204, 445, 203}}},
     {" 37.5", 415, 510},
     {" 0", 450, 189.5f}},
    {100, " 50.0", 200, 200,
     {{"Line9", {70, 505, 369, 205}},
      {"Line11", {370, 204, 444, 204}},
      {"Line12", {445, 204, 570, 104}},
      {"Line10", {70, 505, 570, 104}},
      {"Line3(0)", {134, 201, 280, 201}},
      {"Line3(1)", {0, 103, 570, 103}},
      {"Line4(0)", {190, 200.8f, 280, 200.8f}},
      {"Line4(1)", {0, 103, 570, 103}},
      {"Line6", {570, 55, 570, 503}},
      {"Line5", {570, 104, 570, 103}}},
     {" 50.0", 540, 510},
     {" 0", 575, 89.5f}},
};

using OverlayTest = RunFixture;

// The rows sit on both sides of each change of leg: 301 and 300 around the start of P's rest, 226
// and 225 around its end, with the first and last steps at the outside.
TEST_F(OverlayTest, EdgeRowsOfARunOfPAndQWithEveryToggle) {
  CheckAll();
  std::map<int, FormSnapshot> seen;
  for (const OverlayRow& row : kRows) CaptureAt(row.step, seen);
  form.Command2.Click();

  for (const OverlayRow& row : kRows) {
    SCOPED_TRACE("step " + std::to_string(row.step));
    // Stops the test with the step named in the trace if a capture never fired; at() below would
    // throw instead.
    ASSERT_EQ(seen.count(row.step), 1u);
    const FormSnapshot& s = seen.at(row.step);
    EXPECT_EQ(s.Clock, row.clock);
    EXPECT_FLOAT_EQ(s.PTop, row.pTop);
    EXPECT_FLOAT_EQ(s.QTop, row.qTop);
    // The width stays 3 even at step 100 when Q runs too; a run of P alone has 5 there.
    EXPECT_FLOAT_EQ(s.Line12Width, 3);
    for (const auto& [name, ends] : row.lines) ExpectEnds(s, name, ends);
    ExpectBox(s.Text2, row.text2);
    ExpectBox(s.Text3, row.text3);
  }
}

// The second leg reads P's top back from the marker, as a single-precision
// number: at step 224 P stands at 299.2, and its guide one pixel below.
TEST_F(OverlayTest, SecondLegGuideReadsTheMarkerBack) {
  form.Check1.SetValue(1);
  std::map<int, FormSnapshot> seen;
  CaptureAt(224, seen);
  form.Command1.Click();
  const float top = static_cast<float>(299.2);
  // The expected value takes the same path as the run: 299.2 is rounded to float, widened to
  // double, raised by 1 and rounded again.
  ExpectEnds(seen.at(224), "Line3(0)", {134, static_cast<float>(double{top} + 1), 280, static_cast<float>(double{top} + 1)});
  // The graph guide starts from the unrounded 299.2 instead, less 97, and ends at x = 670 - 224 =
  // 446.
  ExpectEnds(seen.at(224), "Line3(1)", {0, static_cast<float>(299.2 - 97), 446, static_cast<float>(299.2 - 97)});
}

struct AloneRow {
  int step;
  // A sample of the lines that have moved by this step, not a full list.
  std::map<std::string, LineEnds> moved;
};

// A run of P alone with every toggle checked moves only P's graph lines, P's
// guides, the time cursor and the time value.
TEST_F(OverlayTest, RunOfPAloneLeavesQAndTheGapParked) {
  CheckAll();
  // A marker text, so that a run writing to the gap box shows up even if the box has not moved.
  form.Text3.SetText("old");
  const std::vector<AloneRow> rows = {
      {600, {{"Line9", {70, 505, 70, 504}}, {"Line3(0)", {134, 601, 280, 601}}, {"Line6", {70, 55, 70, 503}}}},
      {300, {{"Line11", {370, 204, 370, 204}}, {"Line3(1)", {0, 203, 370, 203}}}},
      {100, {{"Line12", {445, 204, 570, 104}}, {"Line3(1)", {0, 103, 570, 103}}, {"Line3(0)", {134, 201, 280, 201}}}},
  };
  std::map<int, FormSnapshot> seen;
  for (const AloneRow& row : rows) CaptureAt(row.step, seen);
  form.Command1.Click();

  for (const AloneRow& row : rows) {
    const FormSnapshot& s = seen.at(row.step);
    for (const auto& [name, ends] : row.moved) ExpectEnds(s, name, ends);
    // These lines belong to Q or to the gap between P and Q; their toggles are on, so only the
    // choice of run keeps them parked.
    for (const char* name : {"Line10", "Line4(0)", "Line4(1)", "Line5"}) ExpectParked(s, name);
    ExpectBox(s.Text3, {"old", 648, 15});
    EXPECT_FLOAT_EQ(s.QTop, 600);
  }
  // The width changes with the second leg: still 3 as the rest begins, 5 by the last step.
  EXPECT_FLOAT_EQ(seen.at(300).Line12Width, 3);
  EXPECT_FLOAT_EQ(seen.at(100).Line12Width, 5);
  EXPECT_EQ(seen.at(100).Text2.Text, " 50.0");
}

TEST_F(OverlayTest, GapBarWithoutGapValueLeavesTheValueParked) {
  // The gap bar and the gap value have separate toggles, and this one switches on the bar alone.
  form.Check2.SetValue(1);
  form.Text3.SetText("old");
  std::map<int, FormSnapshot> seen;
  CaptureAt(301, seen);
  form.Command2.Click();
  // The bar spans both graph heights at x = 369: P's 301 - 97 = 204 and Q's 360.8 - 97 = 263.8.
  ExpectEnds(seen.at(301), "Line5", {369, 204, 369, 263.8f});
  ExpectBox(seen.at(301).Text3, {"old", 648, 15});
  // One line from each other group stands for the graph, guide and time cursor toggles, which must
  // not follow the bar's.
  for (const char* name : {"Line9", "Line10", "Line3(0)", "Line6"}) ExpectParked(seen.at(301), name);
}

}  // namespace
}  // namespace wg::test
