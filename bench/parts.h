// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wg {
class Form1;
}

namespace wg::bench {

// What every measured run shows: all six overlays.
void CheckEveryToggle(Form1& form);

// Each part runs in a process of its own, on the Qt platform and scale that
// the environment gives it, and prints "key value" lines for the launcher.

// Automatic runs of P and Q at delays 1, 5, 20 and 50 ms on the shown window:
// wall time and processor time of each run.
int PacingPart(int argc, char* argv[]);
// Google Benchmark loops: one step with and without views, a run at speed 0
// with its final paint, and the whole window painted. `paintOnly` runs just
// the painting, for a second process at another pixel ratio.
int MicroPart(int argc, char* argv[], bool paintOnly);

}  // namespace wg::bench
