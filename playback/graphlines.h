// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/schedule.h"
#include "platform/elements/line.h"
#include "stage/form1.h"

namespace wg::playback {

// Coordinates are worked out in double precision and handed to the elements
// as single-precision pixels. Graph lines take X1, Y1, X2, Y2 in this order.
inline void SetGraphLine(Line& line, double x1, double y1, double x2, double y2) {
  line.SetX1(static_cast<float>(x1));
  line.SetY1(static_cast<float>(y1));
  line.SetX2(static_cast<float>(x2));
  line.SetY2(static_cast<float>(y2));
}

// A walker's graph at a step: the line of the leg he is on, from the leg's
// start to the current point (x, y). Before he sets out there is nothing to
// draw; once he has arrived his last line ends where he arrived.
void DrawLeg(Form1& form, const model::Schedule& schedule, int walker, int leg, double x, double y);

}  // namespace wg::playback
