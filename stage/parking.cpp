// SPDX-License-Identifier: GPL-3.0-or-later
#include <cassert>

#include "stage/form1.h"
#include "stage/textrooms.h"

namespace wg {

bool Form1::FurtherLeg(const Line& line) const {
  return line.Name() == Line13.Name() || line.Name() == Line14.Name();
}

Form1::Stub Form1::StubOf(const Line& line) const {
  if (&line == &Line3[0]) return {432, 88, 456, 88};
  if (&line == &Line4[0]) return {468, 88, 488, 88};
  if (&line == &Line3[1]) return {425, 32, 448, 32};
  if (&line == &Line4[1]) return {456, 32, 480, 32};
  if (&line == &Line5) return {488, 32, 512, 32};
  if (&line == &Line6) return {520, 32, 544, 32};
  if (&line == &Line9) return {425, 16, 448, 16};
  if (&line == &Line10) return {456, 16, 480, 16};
  if (&line == &Line11) return {488, 16, 512, 16};
  assert(&line == &Line12);
  return {520, 16, 544, 16};
}

// Overlay elements are never hidden: to take an overlay away is to move it
// back to its short stub near the top of its container.
void Form1::Park(Line& line) {
  // The lines of further legs have no stub of their own in the layout.
  if (FurtherLeg(line)) {
    line.SetVisible(false);
    return;
  }
  const Stub stub = StubOf(line);
  line.SetX1(stub.X1);
  line.SetX2(stub.X2);
  line.SetY1(stub.Y1);
  line.SetY2(stub.Y2);
}

bool Form1::Parked(const Line& line) const {
  if (FurtherLeg(line)) return !line.Visible();
  const Stub stub = StubOf(line);
  return line.X1() == stub.X1 && line.Y1() == stub.Y1 && line.X2() == stub.X2 && line.Y2() == stub.Y2;
}

void Form1::Park(TextBox& box) {
  assert(&box == &Text2 || &box == &Text3);
  if (&box == &Text2) {
    box.SetTop(8);
    box.SetLeft(568);
  } else {
    box.SetTop(15);
    box.SetLeft(648);
    box.SetWidth(GapBoxWidth);
  }
}

}  // namespace wg
