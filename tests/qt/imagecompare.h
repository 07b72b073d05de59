// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace wg::test {

// The pixels in which two pictures differ; -1 when their sizes do.
inline int DifferingPixels(const QImage &a, const QImage &b) {
  if (a.size() != b.size())
    return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x)
      n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return n;
}

} // namespace wg::test
