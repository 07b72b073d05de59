// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

namespace wg::test {

// The 2 x 2 blocks of pixels in `box` that are not of one colour. A picture
// merely enlarged twice from a smaller one has none; one drawn at the larger
// size has edges inside them.
inline int SplitBlocks(const QImage& shot, QRect box) {
  int n = 0;
  for (int y = box.top(); y < box.bottom(); y += 2) {
    for (int x = box.left(); x < box.right(); x += 2) {
      const QRgb c = shot.pixel(x, y);
      n += (shot.pixel(x + 1, y) != c || shot.pixel(x, y + 1) != c || shot.pixel(x + 1, y + 1) != c) ? 1 : 0;
    }
  }
  return n;
}

// Across a horizontal line: the rows of column x in [from, to) that are
// exactly `colour`, and whether every other row is the colour of one end of
// the run, so that the line's edges are hard, without a blended ramp.
struct Column {
  int matching = 0;
  bool hardEdges = true;
};
inline Column Scan(const QImage& shot, int x, int from, int to, QRgb colour) {
  Column c;
  const QRgb above = shot.pixel(x, from);
  const QRgb below = shot.pixel(x, to - 1);
  for (int y = from; y < to; ++y) {
    const QRgb at = shot.pixel(x, y);
    c.matching += at == colour ? 1 : 0;
    c.hardEdges = c.hardEdges && (at == colour || at == above || at == below);
  }
  return c;
}

// The two blue strokes 3 wide that a test drew on the canvas, one flat at
// y 300 from x 100 to 200 and one slanting below it, seen at twice the size:
// the flat one is exactly 6 device rows with hard edges, the slanting one
// drawn at the larger size, not enlarged.
inline void ExpectSharpStrokes(const QImage& shot) {
  const QPoint canvas(2 * 282, 2 * 98);
  const Column flat = Scan(shot, canvas.x() + 2 * 150, canvas.y() + 2 * 295, canvas.y() + 2 * 305, 0xFF0000FF);
  EXPECT_EQ(flat.matching, 6);
  EXPECT_TRUE(flat.hardEdges);
  EXPECT_GT(SplitBlocks(shot, QRect(canvas + QPoint(2 * 100, 2 * 345), QSize(2 * 100, 2 * 50))), 50);
}

}  // namespace wg::test
