// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/elements/element.h"

namespace wg {

// The raster layer of a canvas, beneath all of its elements.
class DrawingLayer {
 public:
  virtual ~DrawingLayer() = default;
  virtual void Wipe(Rgb background) = 0;
  // A straight line between two canvas points; the ends are round so the
  // segments of one stroke join.
  virtual void DrawLine(float x1, float y1, float x2, float y2, Rgb color, float width) = 0;
};

}  // namespace wg
