// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes a pass repaints: merged where the box around them costs less
// than a box more, never losing a pixel that was asked for.
#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/views/dirtyboxes.h"

namespace wg::qt {
namespace {

qint64 Area(const QRegion& region) {
  qint64 area = 0;
  for (const QRect& box : region) area += qint64(box.width()) * box.height();
  return area;
}

// A slanting band of `n` boxes, `w` x `h` each, every one `step` further.
std::vector<QRect> Band(int n, QSize size, QPoint step) {
  std::vector<QRect> boxes;
  for (int i = 0; i < n; ++i) boxes.emplace_back(QPoint(10, 10) + step * i, size);
  return boxes;
}

TEST(DirtyBoxes, MergesOnlyWhatCostsLessThanABoxMore) {
  const struct {
    const char* what;
    std::vector<QRect> boxes;
    int rects;  // in the region given
  } rows[] = {
      {"far apart", {{0, 0, 20, 20}, {500, 500, 20, 20}}, 2},
      {"one inside the other", {{0, 0, 100, 100}, {10, 10, 20, 20}}, 1},
      {"side by side", {{0, 0, 30, 30}, {30, 0, 30, 30}}, 1},
      {"a long thin line and a far box", {{0, 0, 600, 3}, {0, 300, 600, 3}}, 2},
  };
  for (const auto& row : rows) {
    DirtyBoxes dirty;
    QRegion asked;
    qint64 added = 0;
    for (const QRect& box : row.boxes) {
      dirty.Add(box);
      asked += box;
      added += qint64(box.width()) * box.height();
    }
    const QRegion given = dirty.Take();
    EXPECT_TRUE(dirty.Empty()) << row.what;
    EXPECT_EQ(given.intersected(asked), asked) << row.what << ": every pixel asked for is repainted";
    EXPECT_EQ(given.rectCount(), row.rects) << row.what;
    // Each box given holds fewer than a box's cost beyond what went into it.
    EXPECT_LT(Area(given), added + DirtyBoxes::BoxCost * given.rectCount()) << row.what;
  }
}

TEST(DirtyBoxes, ALongSlantingBandStaysAChainOfBoxes) {
  DirtyBoxes dirty;
  QRegion asked;
  for (const QRect& box : Band(40, {24, 16}, {16, 6})) {
    dirty.Add(box);
    asked += box;
  }
  const QRegion given = dirty.Take();
  EXPECT_EQ(given.intersected(asked), asked);
  // Far fewer boxes than the band's own region, far less than its bounding box.
  EXPECT_LT(given.rectCount(), asked.rectCount() / 2);
  EXPECT_GT(given.rectCount(), 2);
  const QRect around = given.boundingRect();
  EXPECT_LT(Area(given), qint64(around.width()) * around.height() / 4);
}

}  // namespace
}  // namespace wg::qt
