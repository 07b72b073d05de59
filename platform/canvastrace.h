// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "platform/element.h"

namespace wg {

// A graph drawn on a canvas's layer of traces, above its drawing and beneath
// its elements: runs of canvas points joined by straight lines.
struct CanvasTrace {
  struct Point {
    float X = 0;
    float Y = 0;
  };
  std::vector<std::vector<Point>> Runs;
  Rgb Color = 0x000000;
  float Width = 3;
  // Faint traces are drawn at a third of their colour's strength.
  bool Faint = false;
};

// Where a canvas's traces are shown; told each time they change.
class TraceLayer {
 public:
  virtual ~TraceLayer() = default;
  virtual void TracesChanged() = 0;
};

}  // namespace wg
