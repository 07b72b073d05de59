// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/board.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>

#include "platform/qt/elementpainter.h"
#include "platform/qt/windowedsync.h"

namespace wg::qt {
bool Board::OnScreenPixels(const QPainter& p, qreal ratio) {
  if (p.paintEngine() == nullptr || p.paintEngine()->type() != QPaintEngine::Raster) return false;
  // Rendered into another device, the painter's own device is the target.
  if (p.device()->devicePixelRatioF() != ratio || p.paintEngine()->paintDevice() == nullptr ||
      p.paintEngine()->paintDevice()->devicePixelRatioF() != ratio) {
    return false;
  }
  const QTransform world = p.worldTransform();
  if (world.type() > QTransform::TxTranslate) return false;
  const auto whole = [ratio](qreal v) { return std::abs(v * ratio - std::round(v * ratio)) < 1e-9; };
  return whole(world.dx()) && whole(world.dy());
}

Board::Board(const Container& container, QColor back, Beneath beneath)
    : container(container), back(back), beneath(std::move(beneath)) {}

void Board::Moved(const Element& element) {
  bool& flag = moving[&element];
  if (flag) return;
  flag = true;
  split = false;
}

// Runs of still and of moving elements, from the back to the front.
void Board::Split() {
  runs.clear();
  const auto& children = container.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Element* child = *it;
    if (child->Windowed()) continue;
    const bool still = !moving.value(child, false);
    if (runs.empty() || runs.back().still != still) runs.push_back({still, {}, {}, {}, false});
    runs.back().elements.push_back(child);
  }
  split = true;
}

void Board::Draw(Run& run, bool backmost, qreal scale, qreal ratio, QSize size) {
  const QRect widget(QPoint(0, 0), size * ratio);
  QRect bounds;
  if (backmost && back.isValid()) {
    bounds = widget;
  } else {
    for (const Element* element : run.elements) {
      if (!element->Visible()) continue;
      const QRect box = DirtyBox(LayoutBounds(*element), scale, ratio);
      bounds |= QRect(box.topLeft() * ratio, box.size() * ratio);
    }
    bounds &= widget;
  }
  run.bounds = bounds;
  run.picture = QImage();
  run.drawn = true;
  if (bounds.isEmpty()) return;
  run.picture = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
  run.picture.fill(backmost && back.isValid() ? back : QColor(Qt::transparent));
  QPainter q(&run.picture);
  q.translate(-bounds.topLeft());
  q.scale(scale * ratio, scale * ratio);
  for (const Element* element : run.elements) PaintElement(q, *element, true);
}

void Board::PaintDirectly(QPainter& p, const QRegion& dirty, qreal scale) {
  p.save();
  for (const QRect& box : dirty) {
    if (back.isValid()) {
      p.fillRect(box, back);
    } else if (beneath) {
      beneath(p, box, false);
    }
  }
  p.scale(scale, scale);
  const QRectF bounds = dirty.boundingRect();
  PaintContainer(p, container, QRectF(bounds.topLeft() / scale, bounds.size() / scale), false);
  p.restore();
}

void Board::Paint(QPainter& p, const QRegion& dirty, QSize size, qreal scale, qreal screenRatio) {
  if (!OnScreenPixels(p, screenRatio)) {
    PaintDirectly(p, dirty, scale);
    return;
  }
  const qreal ratio = screenRatio;
  if (!split) Split();
  if (scale != drawnScale || ratio != drawnRatio || size != drawnSize) {
    for (Run& run : runs) {
      run.picture = QImage();
      run.drawn = false;
    }
    drawnScale = scale;
    drawnRatio = ratio;
    drawnSize = size;
  }
  const QTransform world = p.worldTransform();
  const bool backDrawn = back.isValid() && !runs.empty() && runs.front().still;
  for (const QRect& box : dirty) {
    if (backDrawn) break;
    if (back.isValid()) {
      p.fillRect(box, back);
    } else if (beneath) {
      beneath(p, box, true);
    }
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    Run& run = runs[i];
    if (run.still) {
      if (!run.drawn) Draw(run, i == 0, scale, ratio, size);
      if (run.picture.isNull()) continue;
      // Device pixels, copied one for one.
      p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio) * world);
      for (const QRect& box : dirty) {
        const QRect device = QRect(box.topLeft() * ratio, box.size() * ratio) & run.bounds;
        if (device.isEmpty()) continue;
        p.drawImage(device.topLeft(), run.picture, device.translated(-run.bounds.topLeft()));
      }
      p.setWorldTransform(world);
      continue;
    }
    p.setWorldTransform(QTransform::fromScale(scale, scale) * world);
    for (const Element* element : run.elements) {
      if (!element->Visible() || !dirty.intersects(DirtyBox(LayoutBounds(*element), scale, ratio))) continue;
      PaintElement(p, *element, true);
    }
    p.setWorldTransform(world);
  }
}

}  // namespace wg::qt
