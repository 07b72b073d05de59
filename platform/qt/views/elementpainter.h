// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include "platform/elements/container.h"
#include "platform/elements/element.h"
#include "platform/qt/views/colors.h"
#include "platform/qt/views/dirtyboxes.h"

namespace wg::qt {

// The box that a windowless element paints into, in its container's layout
// pixels: a line's ends widened by half its width, a label's caption with
// what its glyphs reach beyond the box.
QRectF LayoutBounds(const Element& element);

// Adds to `boxes` the widget pixels of a band along a line of `width` from
// `from` to `to` (layout pixels): a slanting line is a chain of small boxes
// rather than its whole bounding box, so that a long diagonal repaints little
// more than itself.
void LineBand(QPointF from, QPointF to, qreal width, qreal scale, qreal ratio, DirtyBoxes& boxes);

// Adds to `boxes` the band of a line that moved from `was` to `now`: piece
// by piece, each piece of the old band and the same piece of the new one as
// one box where they lie close, so that a line turning a little costs one
// band of boxes; a line that stays along its axis is one piece.
void MovedLineBand(const QLineF& was, const QLineF& now, qreal width, qreal scale, qreal ratio, DirtyBoxes& boxes);

// Paints one windowless element (label, line, shape, picture) in layout
// pixels with the painter as set. `onDevicePixels` says that the painter
// draws straight onto the pixels the screen shows, so that a circle may be
// copied from a kept picture at a whole device pixel instead of drawn.
void PaintElement(QPainter& painter, const Element& element, bool onDevicePixels);

// Paints the windowless children of a container from the back to the front,
// skipping those outside `dirty` (layout pixels).
void PaintContainer(QPainter& painter, const Container& container, const QRectF& dirty, bool onDevicePixels);

}  // namespace wg::qt
