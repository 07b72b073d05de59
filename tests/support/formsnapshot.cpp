// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formsnapshot.h"

namespace wg::test {

// Copies the window's run state into plain values and keeps a fixed table of expected line ends.
// Both key the lines by full name, so a test can take a name from one and look it up in the other.
FormSnapshot FormSnapshot::Of(const Form1& form) {
  FormSnapshot s;
  s.StepCounter = form.StepCounter;
  s.NextPressed = form.NextPressed;
  s.Clock = form.Text1.Text();
  s.PTop = form.Shape1[0].Top();
  s.QTop = form.Shape1[1].Top();
  s.NextEnabled = form.Command6.Enabled();
  s.Line12Width = form.Line12.BorderWidth();
  for (const Line* line : {&form.Line3[0], &form.Line4[0], &form.Line3[1], &form.Line4[1], &form.Line5, &form.Line6,
                           &form.Line9, &form.Line10, &form.Line11, &form.Line12}) {
    // The key must match ParkedLines() in spelling, index included, as in "Line3(0)", or lookups
    // by name miss.
    s.Lines[line->FullName()] = {line->X1(), line->Y1(), line->X2(), line->Y2()};
  }
  s.Text2 = {form.Text2.Text(), form.Text2.Left(), form.Text2.Top()};
  s.Text3 = {form.Text3.Text(), form.Text3.Left(), form.Text3.Top()};
  return s;
}

const std::map<std::string, LineEnds>& ParkedLines() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::map<std::string, LineEnds> parked = {
      {"Line3(0)", {432, 88, 456, 88}}, {"Line4(0)", {468, 88, 488, 88}}, {"Line3(1)", {425, 32, 448, 32}},
      {"Line4(1)", {456, 32, 480, 32}}, {"Line5", {488, 32, 512, 32}},    {"Line6", {520, 32, 544, 32}},
      {"Line9", {425, 16, 448, 16}},    {"Line10", {456, 16, 480, 16}},   {"Line11", {488, 16, 512, 16}},
      {"Line12", {520, 16, 544, 16}},
  };
  return parked;
}

}  // namespace wg::test
