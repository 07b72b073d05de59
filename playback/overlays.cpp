// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/overlays.h"

#include "playback/graphlines.h"

namespace wg::playback {
namespace {

using model::GuideY;
using model::Phase;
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

void UpdateOverlays(Form1& form, int i, Phase phase, RunKind kind, const std::string& clockText) {
  const bool both = kind == RunKind::PAndQ;
  const double x = model::TimeX(i);
  const double p = model::PTop(i);
  const double q = model::QTop(i);

  if (Checked(form.Check5)) {
    switch (phase) {
      case Phase::FirstLeg:
        SetGraphLine(form.Line9, 70, 505, x, TraceY(i));
        break;
      case Phase::Rest:
        SetGraphLine(form.Line11, 370, 204, x, 204);
        break;
      case Phase::SecondLeg:
        SetGraphLine(form.Line12, 445, 204, x, TraceY(p));
        break;
    }
    if (both) SetGraphLine(form.Line10, 70, 505, x, TraceY(q));
  }

  if (Checked(form.Check1)) {
    // The markers' left edges, and in the second leg P's top, are read back
    // from the markers, which the step has just placed.
    const double pLeft = static_cast<double>(form.Shape1[0].Left()) - 10;
    switch (phase) {
      case Phase::FirstLeg:
        SetGuide(form.Line3[0], pLeft, 280, i + 1);
        SetGuide(form.Line3[1], 0, x, GuideY(i));
        break;
      case Phase::Rest:
        SetGuide(form.Line3[0], pLeft, 280, 301);
        SetGuide(form.Line3[1], 0, x, 203);
        break;
      case Phase::SecondLeg:
        SetGuide(form.Line3[0], pLeft, 280, static_cast<double>(form.Shape1[0].Top()) + 1);
        SetGuide(form.Line3[1], 0, x, GuideY(p));
        break;
    }
    if (both) {
      // Q's window guide lies at QTop(i + 1); written out, as i + 1 may be 601.
      SetGuide(form.Line4[0], static_cast<double>(form.Shape1[1].Left()) - 10, 280, 600 - 4.0 * (599 - i) / 5);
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

  if (Checked(form.Check4)) SetBox(form.Text2, clockText, 510, (600 - i) + 40);

  if (!both) return;
  const double pEnd = phase == Phase::FirstLeg ? GuideY(i) : phase == Phase::Rest ? 204 : TraceY(p);
  if (Checked(form.Check2)) SetGraphLine(form.Line5, x, pEnd, x, GuideY(q));
  if (Checked(form.Check6)) SetBox(form.Text3, model::GapText(i), (pEnd + GuideY(q)) / 2 - 14, (600 - i) + 75);
}

}  // namespace wg::playback
