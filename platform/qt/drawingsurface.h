// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRect>
#include <QSize>
#include <vector>

class QPainter;

namespace wg::qt {

// The canvas's drawing: free-hand strokes beneath every element, kept at
// the resolution where the canvas is shown.
class DrawingSurface {
 public:
  // Logical size of the canvas client and device pixels per logical pixel
  // where it is shown; keeps what was drawn.
  void Fit(QSize size, qreal ratio);
  void Wipe(QColor background);
  // Draws one segment with round ends; returns the logical box it touched.
  QRect DrawLine(const QLineF& segment, const QColor& color, qreal width);
  // Paints the drawing under `box` (logical pixels) with the painter as set.
  void Paint(QPainter& p, const QRect& box) const;
  bool Blank() const { return strokes.empty(); }
  QColor Background() const { return background; }
  void SetBackground(QColor color) {
    if (!background.isValid()) background = color;
  }
  const QImage& Image() const { return image; }

 private:
  struct Stroke {
    QLineF segment;
    QColor color;
    qreal width;
  };
  void Paint(const Stroke& stroke);
  QImage image;
  QColor background;
  // What was drawn since the last wipe, so that a new resolution redraws
  // the layer sharp instead of resampling it.
  std::vector<Stroke> strokes;
};

}  // namespace wg::qt
