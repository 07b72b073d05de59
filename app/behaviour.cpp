// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/behaviour.h"

#include "pen/pen.h"
#include "playback/playback.h"
#include "toggles/toggles.h"

namespace wg {

// Wires playback, toggles and pen onto the same form and passes on the driver playback made.
std::shared_ptr<const playback::RunDriver> WireBehaviour(Form1& form) {
  auto driver = playback::Wire(form);
  toggles::Wire(form);
  pen::Wire(form);
  return driver;
}

}  // namespace wg
