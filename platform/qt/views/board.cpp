// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/board.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt/views/elementpainter.h"
#include "platform/qt/views/windowedsync.h"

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

QRect Board::Grid::Of(const QRect& box) const { return DevicePixels(device, box).translated(-corner); }

Board::Board(const Container& container, QColor back, Beneath beneath)
    : container(container), back(back), beneath(std::move(beneath)) {}

bool Board::Moved(const Element& element) {
  const bool first = moving.isEmpty();
  bool& flag = moving[&element];
  if (flag) return false;
  flag = true;
  split = false;
  return first;
}

void Board::BeneathChanged(const QRect& box) { staleBase += box; }

// Runs of still and of moving elements, from the back to the front. A still
// run that holds the same elements as before keeps its pictures.
void Board::Split() {
  std::vector<Run> before = std::move(runs);
  runs.clear();
  const auto& children = container.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Element* child = *it;
    if (child->Windowed()) continue;
    const bool still = !moving.value(child, false);
    if (runs.empty() || runs.back().still != still) runs.push_back({still, {}, {}, false});
    runs.back().elements.push_back(child);
  }
  for (Run& run : runs) {
    for (Run& old : before) {
      if (!run.still || !old.still || !old.drawn || old.elements != run.elements) continue;
      run.pieces = std::move(old.pieces);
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
  const QRect widget = grid.Of(QRect(QPoint(0, 0), size));
  run.pieces.clear();
  run.drawn = true;
  for (const Element* element : run.elements) {
    if (!element->Visible()) continue;
    const QRect bounds = grid.Of(DirtyBox(LayoutBounds(*element), scale, ratio)) & widget;
    if (bounds.isEmpty()) continue;
    Piece& piece = run.pieces.emplace_back(Piece{bounds, QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied)});
    piece.picture.fill(Qt::transparent);
    QPainter q(&piece.picture);
    // From where the widget's origin lies between the screen's pixels.
    q.translate(grid.phase - QPointF(bounds.topLeft()));
    q.scale(scale * ratio, scale * ratio);
    PaintElement(q, *element, true);
  }
}

// Brings the stale parts of the opaque picture up to date: what lies
// beneath, the backmost still elements painted over it.
void Board::Compose(QSize size, qreal scale, qreal ratio) {
  const QRect widget = grid.Of(QRect(QPoint(0, 0), size));
  // In device pixels as the pieces are: a shift of a fraction of a device
  // pixel given in widget pixels would not come out exact.
  if (base.size() != widget.size()) {
    base = QImage(widget.size(), QImage::Format_RGB32);
    staleBase = QRect(QPoint(0, 0), size);
  }
  if (staleBase.isEmpty()) return;
  QPainter q(&base);
  const Run* backmost = !runs.empty() && runs.front().still ? &runs.front() : nullptr;
  for (const QRect& box : staleBase) {
    const QRect stale = grid.Of(box) & widget;
    if (beneath) {
      beneath(q, stale, true);
    } else {
      q.fillRect(stale, Qt::white);
    }
    if (backmost == nullptr) continue;
    q.save();
    q.setClipRect(stale);
    q.translate(grid.phase);
    q.scale(scale * ratio, scale * ratio);
    for (const Element* element : backmost->elements) {
      if (element->Visible() && DirtyBox(LayoutBounds(*element), scale, ratio).intersects(box)) {
        PaintElement(q, *element, true);
      }
    }
    q.restore();
  }
  staleBase = QRegion();
}

void Board::FillBeneath(QPainter& p, const QRegion& dirty, bool onGrid, qreal ratio) {
  const QTransform world = p.worldTransform();
  if (onGrid) {
    p.setWorldTransform(QTransform::fromTranslate(-grid.phase.x(), -grid.phase.y()) *
                        QTransform::fromScale(1 / ratio, 1 / ratio) * world);
  }
  for (const QRect& widgetBox : dirty) {
    const QRect box = onGrid ? grid.Of(widgetBox) : widgetBox;
    if (back.isValid()) {
      p.fillRect(box, back);
    } else if (beneath) {
      beneath(p, box, onGrid);
    }
  }
  p.setWorldTransform(world);
}

void Board::PaintDirectly(QPainter& p, const QRegion& dirty, qreal scale) {
  p.save();
  FillBeneath(p, dirty, false, 1);
  p.scale(scale, scale);
  const QRectF bounds = dirty.boundingRect();
  PaintContainer(p, container, QRectF(bounds.topLeft() / scale, bounds.size() / scale), false);
  p.restore();
}

// Until an element first moves, all of them make one still run, which the
// first to move splits: every picture made of it would be made again.
// At a pixel ratio of one an element painted onto the screen has the
// pixels it has in its picture; at another, large glyphs in a scaled
// window may come out a shade apart (seen at ratio 2), so there the
// pictures are made from the first paint, that nothing changes when one
// moves.
void Board::PaintUnmoved(QPainter& p, const QRegion& dirty, qreal scale, qreal ratio) {
  // Without a picture there is nothing to bring up to date: the first is
  // made whole.
  if (base.isNull()) staleBase = QRegion();
  FillBeneath(p, dirty, true, ratio);
  const QTransform world = p.worldTransform();
  p.setWorldTransform(QTransform::fromScale(scale, scale) * world);
  const auto& children = container.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Element& element = **it;
    if (element.Windowed() || !element.Visible()) continue;
    if (dirty.intersects(DirtyBox(LayoutBounds(element), scale, ratio))) PaintElement(p, element, true);
  }
  p.setWorldTransform(world);
}

bool Board::Paint(QPainter& p, const QRegion& dirty, QSize size, qreal scale, qreal screenRatio) {
  if (!OnScreenPixels(p, screenRatio)) {
    PaintDirectly(p, dirty, scale);
    return false;
  }
  const qreal ratio = screenRatio;
  const QTransform device = p.deviceTransform();
  const QPointF origin = device.map(QPointF(0, 0));
  grid = {device, origin.toPoint(), origin - QPointF(origin.toPoint())};
  if (moving.isEmpty() && ratio == 1) {
    PaintUnmoved(p, dirty, scale, ratio);
    return true;
  }
  if (!split) Split();
  if (scale != drawnScale || ratio != drawnRatio || size != drawnSize || grid.phase != drawnPhase) {
    for (Run& run : runs) {
      run.pieces.clear();
      run.drawn = false;
    }
    base = QImage();
    drawnScale = scale;
    drawnRatio = ratio;
    drawnSize = size;
    drawnPhase = grid.phase;
  }
  const bool composed = !back.isValid();
  const std::size_t first = composed && !runs.empty() && runs.front().still ? 1 : 0;
  for (std::size_t i = first; i < runs.size(); ++i) {
    if (runs[i].still && !runs[i].drawn) Draw(runs[i], scale, ratio, size);
  }
  const QTransform world = p.worldTransform();
  // The screen's device pixels, copied one for one, from the pictures'
  // pixel (0, 0).
  const QTransform devicePixels = QTransform::fromTranslate(-grid.phase.x(), -grid.phase.y()) *
                                  QTransform::fromScale(1 / ratio, 1 / ratio) * world;
  // Over a plain colour a fill is cheaper than copying a picture of it, and
  // the backmost still elements are copied only where they have content.
  if (composed) {
    Compose(size, scale, ratio);
    p.setWorldTransform(devicePixels);
    for (const QRect& box : dirty) {
      // Copied one for one, in slabs.
      for (const QRect& slab : Slabs(grid.Of(box) & base.rect())) {
        p.drawImage(QRectF(slab), base, QRectF(slab));
      }
    }
    p.setWorldTransform(world);
  } else {
    FillBeneath(p, dirty, true, ratio);
  }
  for (std::size_t i = first; i < runs.size(); ++i) {
    const Run& run = runs[i];
    if (run.still) {
      p.setWorldTransform(devicePixels);
      for (const QRect& box : dirty) {
        const QRect device = grid.Of(box);
        for (const Piece& piece : run.pieces) {
          const QRect part = piece.bounds & device;
          if (part.isEmpty()) continue;
          for (const QRect& slab : Slabs(part)) {
            p.drawImage(slab.topLeft(), piece.picture, slab.translated(-piece.bounds.topLeft()));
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
  return true;
}

}  // namespace wg::qt
