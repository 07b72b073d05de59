// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/playback.h"

#include <memory>

#include "playback/instantgraph.h"
#include "playback/rundriver.h"

namespace wg::playback {

std::shared_ptr<const RunDriver> Wire(Form1& form) {
  // One driver per window: it counts the runs nested on that window.
  auto driver = std::make_shared<RunDriver>(form);
  form.Command1.OnClick = [driver] { driver->Run(RunKind::P, false); };
  form.Command2.OnClick = [driver] { driver->Run(RunKind::PAndQ, false); };
  form.Command4.OnClick = [driver] { driver->Run(RunKind::P, true); };
  form.Command5.OnClick = [driver] { driver->Run(RunKind::PAndQ, true); };
  form.Command6.OnClick = [&form] { form.NextPressed = 1; };
  form.Command7.OnClick = [&form] { InstantGraph(form); };
  return driver;
}

}  // namespace wg::playback
