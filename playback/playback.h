#pragma once

#include "stage/form1.h"

namespace wg::playback {

// Wires the run buttons, "次" and "グラフ表示" onto the window.
void Wire(Form1& form);

}  // namespace wg::playback
