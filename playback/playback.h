// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "playback/rundriver.h"
#include "stage/form1.h"

namespace wg::playback {

// Wires the run buttons, "次" and "グラフ表示" onto the window. Returns the
// window's run driver, so that a test can watch how deeply runs nest.
std::shared_ptr<const RunDriver> Wire(Form1& form);

}  // namespace wg::playback
