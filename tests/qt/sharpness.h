#pragma once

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

}  // namespace wg::test
