// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "platform/elements/element.h"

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

// A box of canvas pixels where traces changed.
struct TraceBox {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
};

// Where a canvas's traces are shown; told each time they change, and where
// when that is known.
class TraceLayer {
 public:
  virtual ~TraceLayer() = default;
  virtual void TracesChanged(const std::optional<TraceBox>& box) = 0;
};

}  // namespace wg
