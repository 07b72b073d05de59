// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stage/form1.h"

namespace wg::playback {

// The action of "グラフ表示": the reset, then both complete graphs over the
// shared StepCounter, without a wait; StepCounter is left at 99.
void InstantGraph(Form1& form);

}  // namespace wg::playback
