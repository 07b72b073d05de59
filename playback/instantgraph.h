// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stage/form1.h"

namespace wg::playback {

// The action of "グラフ表示": the reset, then every walker's complete graph over the
// shared StepCounter, without a wait; StepCounter is left one below the
// last step (99 in the lake problem).
void InstantGraph(Form1& form);

}  // namespace wg::playback
