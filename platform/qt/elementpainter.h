// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QRect>
#include <QRegion>

#include "platform/container.h"
#include "platform/element.h"

namespace wg::qt {

QColor ToQColor(Rgb rgb);

// The box that a windowless element paints into, in its container's pixels,
// with a margin for line widths and antialiasing.
QRect PaintedBounds(const Element& element);

// The pixels a windowless element may touch, as a region: a slanting line
// is a band of small boxes along it rather than its whole bounding box, so
// a growing graph line repaints little more than itself.
QRegion PaintedRegion(const Element& element);

// Paints one windowless element (label, line, shape, picture).
void PaintElement(QPainter& painter, const Element& element);

// Paints the windowless children of a container from the back to the front,
// skipping those outside `dirty`.
void PaintContainer(QPainter& painter, const Container& container, const QRegion& dirty);

}  // namespace wg::qt
