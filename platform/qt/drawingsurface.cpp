// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawingsurface.h"

#include <QPainter>
#include <QPen>

namespace wg::qt {

// Keeps free-hand segments twice: as a list and as an image at the pixel ratio shown. A new
// segment goes into both, and painting copies from the image. When size or ratio changes, Fit
// makes a new image and replays the list in order, so later strokes still cover earlier ones. Fit
// has to come before DrawLine, which paints into the image.
void DrawingSurface::Fit(QSize size, qreal ratio) {
  const QSize pixels = (QSizeF(size) * ratio).toSize();
  if (image.size() == pixels && image.devicePixelRatio() == ratio) return;
  image = QImage(pixels, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(background);
  for (const Stroke& stroke : strokes) Paint(stroke);
}

void DrawingSurface::Wipe(QColor color) {
  background = color;
  strokes.clear();
  image.fill(background);
}

void DrawingSurface::Paint(const Stroke& stroke) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(stroke.color, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(stroke.segment);
}

QRect DrawingSurface::DrawLine(const QLineF& segment, const QColor& color, qreal width) {
  const Stroke& stroke = strokes.emplace_back(Stroke{segment, color, width});
  Paint(stroke);
  // Half the pen plus two pixels for smoothed edges: a width of 4 gives a margin of 4.
  const qreal margin = width / 2 + 2;
  return QRectF(segment.p1(), segment.p2()).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

void DrawingSurface::Paint(QPainter& p, const QRect& box) const {
  if (strokes.empty()) {
    p.fillRect(box, background);
    return;
  }
  const qreal ratio = image.devicePixelRatio();
  p.drawImage(box, image, QRectF(QPointF(box.topLeft()) * ratio, QSizeF(box.size()) * ratio));
}

}  // namespace wg::qt
