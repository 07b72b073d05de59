// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wg {

// Where the layout stands in an area that shows it: scaled to fit whole,
// centred on whole pixels; at the layout's own size, at the top left.
struct LayoutFit {
  double Scale = 1;
  int Left = 0;
  int Top = 0;

  // The area's pixel that a layout edge at `v` falls on: neighbouring boxes
  // share their edges.
  static int Edge(double v, double scale);
  // A point of the area in layout pixels.
  double LayoutX(double x) const { return (x - Left) / Scale; }
  double LayoutY(double y) const { return (y - Top) / Scale; }
};

LayoutFit FitLayout(double ownWidth, double ownHeight, double areaWidth, double areaHeight);

}  // namespace wg
