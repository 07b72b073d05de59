// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/behaviour.h"
#include "bench/floorwidget.h"
#include "platform/qt/window/qteventpass.h"
#include "platform/services/steadyticks.h"
#include "stage/form1.h"

namespace wg::bench {

// The window's elements and behaviour, wired and loaded, with no view.
struct LoadedForm {
  LoadedForm() {
    WireBehaviour(form);
    form.Load();
  }

  SteadyTicks ticks;
  qt::QtEventPass events{ticks};
  Form1 form{events, ticks};
};

// The loaded window shown by the floor widget alone, with no view of
// walkgraph's. Needs the application and its fonts.
struct FloorProgram : LoadedForm {
  FloorWidget floor{form};
};

}  // namespace wg::bench
