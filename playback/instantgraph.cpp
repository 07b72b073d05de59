// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/instantgraph.h"

#include "model/timeline.h"
#include "playback/graphlines.h"

namespace wg::playback {
namespace {

void QLine(Form1& form, int i) {
  SetGraphLine(form.Line10, 70, 505, model::TimeX(i), model::TraceY(model::QTop(i)));
}

}  // namespace

// The same loops on the one StepCounter as a run; nothing in them yields, so
// nothing can change the counter between their steps.
void InstantGraph(Form1& form) {
  using model::TimeX;
  using model::TraceY;
  form.Reset();
  int& i = form.StepCounter;
  for (i = 600; i >= 301; --i) {
    SetGraphLine(form.Line9, 70, 505, TimeX(i), TraceY(i));
    QLine(form, i);
  }
  for (i = 300; i >= 226; --i) {
    SetGraphLine(form.Line11, 370, 204, TimeX(i), 204);
    QLine(form, i);
  }
  for (i = 225; i >= 100; --i) {
    SetGraphLine(form.Line12, 445, 204, TimeX(i), TraceY(model::PTop(i)));
    QLine(form, i);
  }
}

}  // namespace wg::playback
