// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/behaviour.h"

#include "pen/pen.h"
#include "playback/playback.h"
#include "toggles/toggles.h"

namespace wg {

void WireBehaviour(Form1& form) {
  playback::Wire(form);
  toggles::Wire(form);
  pen::Wire(form);
}

}  // namespace wg
