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

// One automatic run of P and Q at `delay` ms on walkgraph's window, at the
// layout's size or full screen: wall time, processor time, window size.
// `problemFile`, when given, is read and shown instead of the built-in
// problem.
int RunPart(int argc, char* argv[], int delay, bool fullScreen, const char* problemFile = nullptr);
// The same run shown by the floor widget instead of walkgraph's views.
int FloorPart(int argc, char* argv[], int delay);
// `segments` pen moves on the canvas, then the window's scale changed back
// and forth: the median processor time of one change.
int RescalePart(int argc, char* argv[], int segments);
// The whole window painted after a run, median of Google Benchmark loops.
int PaintPart(int argc, char* argv[]);
// A keystroke in the problem editor until the board shows the problem as
// after "グラフ表示", beside "グラフ表示" pressed itself: medians in ms.
int EditPart(int argc, char* argv[]);

}  // namespace wg::bench
