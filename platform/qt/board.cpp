// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/board.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt/elementpainter.h"
#include "platform/qt/windowedsync.h"

namespace wg::qt {
namespace {

// A tall box in slabs of a few rows: Qt hands a copy of more rows than that
// to its thread pool, and waking the threads costs more than the copy.
std::vector<QRect> Slabs(const QRect& box) {
  constexpr int Rows = 64;
  std::vector<QRect> slabs;
  for (int top = box.top(); top <= box.bottom(); top += Rows) {
    slabs.emplace_back(box.left(), top, box.width(), std::min(Rows, box.bottom() + 1 - top));
  }
  return slabs;
}

}  // namespace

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

void Board::BeneathChanged(const QRect& box) { staleBase += box; }

// Runs of still and of moving elements, from the back to the front. A still
// run that holds the same elements as before keeps its picture.
void Board::Split() {
  std::vector<Run> before = std::move(runs);
  runs.clear();
  const auto& children = container.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Element* child = *it;
    if (child->Windowed()) continue;
    const bool still = !moving.value(child, false);
    if (runs.empty() || runs.back().still != still) runs.push_back({still, {}, {}, {}, {}, false});
    runs.back().elements.push_back(child);
  }
  for (Run& run : runs) {
    for (Run& old : before) {
      if (!run.still || !old.still || !old.drawn || old.elements != run.elements) continue;
      run.picture = std::move(old.picture);
      run.bounds = old.bounds;
      run.region = std::move(old.region);
      run.drawn = true;
      break;
    }
  }
  // The base holds what lies beneath and the backmost still run as it was.
  const auto backmost = [](const std::vector<Run>& list) {
    return !list.empty() && list.front().still ? list.front().elements : std::vector<const Element*>();
  };
  if (backmost(before) != backmost(runs)) base = QImage();
  split = true;
}

void Board::Draw(Run& run, qreal scale, qreal ratio, QSize size) {
  const QRect widget(QPoint(0, 0), size * ratio);
  run.region = QRegion();
  for (const Element* element : run.elements) {
    if (!element->Visible()) continue;
    const QRect box = DirtyBox(LayoutBounds(*element), scale, ratio);
    run.region += QRect(box.topLeft() * ratio, box.size() * ratio) & widget;
  }
  run.bounds = run.region.boundingRect();
  run.picture = QImage();
  run.drawn = true;
  if (run.bounds.isEmpty()) return;
  run.picture = QImage(run.bounds.size(), QImage::Format_ARGB32_Premultiplied);
  run.picture.fill(Qt::transparent);
  QPainter q(&run.picture);
  q.translate(-run.bounds.topLeft());
  q.scale(scale * ratio, scale * ratio);
  for (const Element* element : run.elements) PaintElement(q, *element, true);
}

// Brings the stale parts of the opaque picture up to date: what lies
// beneath, the backmost still run over it.
void Board::Compose(QSize size, qreal ratio) {
  if (base.size() != size * ratio) {
    base = QImage(size * ratio, QImage::Format_RGB32);
    base.setDevicePixelRatio(ratio);
    staleBase = QRect(QPoint(0, 0), size);
  }
  if (staleBase.isEmpty()) return;
  QPainter q(&base);
  const Run* backmost = !runs.empty() && runs.front().still ? &runs.front() : nullptr;
  for (const QRect& box : staleBase) {
    if (back.isValid()) {
      q.fillRect(box, back);
    } else if (beneath) {
      beneath(q, box, true);
    } else {
      q.fillRect(box, Qt::white);
    }
    if (backmost == nullptr || backmost->picture.isNull()) continue;
    q.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const QRect& part : backmost->region & QRect(box.topLeft() * ratio, box.size() * ratio)) {
      q.drawImage(part.topLeft(), backmost->picture, part.translated(-backmost->bounds.topLeft()));
    }
    q.resetTransform();
  }
  staleBase = QRegion();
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
    base = QImage();
    drawnScale = scale;
    drawnRatio = ratio;
    drawnSize = size;
  }
  for (Run& run : runs) {
    if (run.still && !run.drawn) Draw(run, scale, ratio, size);
  }
  const QTransform world = p.worldTransform();
  // Device pixels, copied one for one.
  const QTransform devicePixels = QTransform::fromScale(1 / ratio, 1 / ratio) * world;
  // Over a plain colour a fill is cheaper than copying a picture of it, and
  // the backmost still run is copied only where it has content.
  const bool composed = !back.isValid();
  if (composed) {
    Compose(size, ratio);
    p.setWorldTransform(devicePixels);
    for (const QRect& box : dirty) {
      // The target in device pixels too: the picture has the screen's ratio.
      for (const QRect& slab : Slabs(QRect(box.topLeft() * ratio, box.size() * ratio))) {
        p.drawImage(QRectF(slab), base, QRectF(slab));
      }
    }
    p.setWorldTransform(world);
  } else {
    for (const QRect& box : dirty) p.fillRect(box, back);
  }
  const std::size_t first = composed && !runs.empty() && runs.front().still ? 1 : 0;
  for (std::size_t i = first; i < runs.size(); ++i) {
    const Run& run = runs[i];
    if (run.still) {
      if (run.picture.isNull()) continue;
      p.setWorldTransform(devicePixels);
      for (const QRect& box : dirty) {
        for (const QRect& part : run.region & QRect(box.topLeft() * ratio, box.size() * ratio)) {
          for (const QRect& slab : Slabs(part)) {
            p.drawImage(slab.topLeft(), run.picture, slab.translated(-run.bounds.topLeft()));
          }
        }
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
