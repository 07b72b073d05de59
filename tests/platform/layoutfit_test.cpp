// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/layoutfit.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

// The layout of 1024 × 687 in areas of other sizes: whole, centred on
// whole pixels, and a point of the area read back in layout pixels.
TEST(LayoutFit, FitsWholeCentredAndMapsPointsBack) {
  const struct {
    double width, height;
    double scale;
    int left, top;
  } rows[] = {
      {1024, 687, 1, 0, 0},                 // its own size: at the top left
      {2048, 1374, 2, 0, 0},
      {1536, 1030, 1030.0 / 687, 0, 0},     // the height decides; 1535 wide
      {800, 700, 800.0 / 1024, 0, 81},      // 537 high, in the middle
      {1920, 1080, 1080.0 / 687, 155, 0},   // 1610 wide, in the middle
      {512, 400, 0.5, 0, 28},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.width);
    const LayoutFit fit = FitLayout(1024, 687, row.width, row.height);
    EXPECT_DOUBLE_EQ(fit.Scale, row.scale);
    EXPECT_EQ(fit.Left, row.left);
    EXPECT_EQ(fit.Top, row.top);
    // The layout's far corner lands on the area's pixel the fit gives it.
    EXPECT_NEAR(fit.LayoutX(fit.Left + LayoutFit::Edge(1024, fit.Scale)), 1024, 0.5 / fit.Scale);
    EXPECT_NEAR(fit.LayoutY(fit.Top + 300 * fit.Scale), 300, 1e-9);
  }
}

}  // namespace
}  // namespace wg
