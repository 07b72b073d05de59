// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/layoutfit.h"

#include <algorithm>
#include <cmath>

namespace wg {

// lround rounds halves away from zero.
int LayoutFit::Edge(double v, double scale) { return static_cast<int>(std::lround(v * scale)); }

LayoutFit FitLayout(double ownWidth, double ownHeight, double areaWidth, double areaHeight) {
  LayoutFit fit;
  // The smaller ratio lets both sides fit, so neither own size may be zero. An 800 by 600 layout
  // in 1000 by 600 gets scale 1 and Left (1000 - 800) / 2 = 100.
  fit.Scale = std::min(areaWidth / ownWidth, areaHeight / ownHeight);
  const int width = LayoutFit::Edge(ownWidth, fit.Scale);
  const int height = LayoutFit::Edge(ownHeight, fit.Scale);
  fit.Left = (static_cast<int>(areaWidth) - width) / 2;
  fit.Top = (static_cast<int>(areaHeight) - height) / 2;
  return fit;
}

}  // namespace wg
