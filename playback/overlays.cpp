// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/overlays.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/timeline.h"
#include "platform/services/textmeasure.h"
#include "playback/graphlines.h"
#include "stage/textrooms.h"

namespace wg::playback {
namespace {

using model::GuideY;
using model::TraceY;

bool Checked(const CheckBox& box) { return box.Value() == 1; }

// Guides are horizontal: X1, X2, then Y1 and Y2 at one height.
void SetGuide(Line& line, double x1, double x2, double y) {
  line.SetX1(static_cast<float>(x1));
  line.SetX2(static_cast<float>(x2));
  line.SetY1(static_cast<float>(y));
  line.SetY2(static_cast<float>(y));
}

void SetBox(TextBox& box, const std::string& text, double top, double left) {
  box.SetText(text);
  box.SetTop(static_cast<float>(top));
  box.SetLeft(static_cast<float>(left));
}

}  // namespace

void UpdateOverlays(Form1& form, const model::Schedule& s, int i, const model::RunPhase& phase, int walkers,
                    const std::string& clockText) {
  const bool both = walkers == 2;
  const int pLeg = phase.Legs[0];
  const int qLeg = phase.Legs[1];
  const double x = s.TimeX(i);
  const double p = s.LegTop(0, pLeg, i);
  const double q = both ? s.LegTop(1, qLeg, i) : 0;

  if (Checked(form.Check5)) {
    DrawLeg(form, s, 0, pLeg, x, TraceY(p));
    if (both) DrawLeg(form, s, 1, qLeg, x, TraceY(q));
  }

  if (Checked(form.Check1)) {
    // The markers' left edges and P's top are read back from the markers,
    // which the step has just placed.
    SetGuide(form.Line3[0], static_cast<double>(form.Shape1[0].Left()) - 10, 280,
             static_cast<double>(form.Shape1[0].Top()) + 1);
    SetGuide(form.Line3[1], 0, x, GuideY(p));
    if (both) {
      // Q's window guide lies where his leg puts him a step earlier (at
      // 600.8 at the start of the lake problem, below the school).
      SetGuide(form.Line4[0], static_cast<double>(form.Shape1[1].Left()) - 10, 280, s.LegTop(1, qLeg, i + 1));
      SetGuide(form.Line4[1], 0, x, GuideY(q));
    }
  }

  if (Checked(form.Check3)) {
    Line& cursor = form.Line6;
    cursor.SetX1(static_cast<float>(x));
    cursor.SetX2(static_cast<float>(x));
    cursor.SetY1(55);
    cursor.SetY2(503);
  }

  // Near the end of a long axis the box stops short of the axis's unit.
  if (Checked(form.Check4))
    SetBox(form.Text2, clockText, 510, std::min(x - 30, double(TimeUnitLeft - TimeNumbersGap - form.Text2.Width())));

  if (!both) return;
  // The gap bar starts at P's guide height on his first leg, at his graph
  // after it.
  const double pEnd = pLeg == 0 ? GuideY(p) : TraceY(p);
  if (Checked(form.Check2)) SetGraphLine(form.Line5, x, pEnd, x, GuideY(q));
  if (Checked(form.Check6)) {
    const std::string gap = model::NumberText(s.GapValue(i));
    TextBox& box = form.Text3;
    box.SetWidth(std::max(GapBoxWidth, std::ceil(MeasureText(gap, box.Font()).Width) + ValueBoxInset));
    SetBox(box, gap, (pEnd + GuideY(q)) / 2 - 14, std::min(x + 5, double(CanvasInside - box.Width())));
  }
}

}  // namespace wg::playback
