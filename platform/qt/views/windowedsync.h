// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <QWidget>

#include "platform/elements/element.h"

namespace wg::qt {

// Window pixels per layout pixel where `widget` is shown: 1 at the layout's
// own size, the form's scale when the window is larger or smaller.
qreal LayoutScaleOf(const QWidget& widget);

// A box of layout pixels on a container's widget at `scale`: each edge on
// the nearest whole pixel, so neighbouring boxes share their edges.
QRect ScaledBox(const QRectF& layout, qreal scale);

// The widget pixels that a paint of the layout box `layout` may touch: the
// box at `scale`, widened to whole device pixels at `ratio` and one device
// pixel more on every side, so that no antialiased edge is left behind.
QRect DirtyBox(const QRectF& layout, qreal scale, qreal ratio);

// The fewest widget pixels that make whole device pixels at `ratio`: 1 at
// whole ratios, 2 at 1.5, 4 at 1.25 (1 where none up to 8 does).
int WholeDeviceSpan(qreal ratio);

// `dirty`, in `widget`'s pixels, widened where the screen's pixel ratio is
// fractional so that every edge falls on a whole device pixel of the window
// (at 1.25 every fourth widget pixel): Qt rounds a box's fractional device
// edges inwards for one purpose and outwards for another, and the pixel
// between is left as it was. At a whole ratio `dirty` as it is.
QRegion DeviceAligned(const QRegion& dirty, const QWidget& widget);

// The device pixels that a painter with the `device` transform (a scale and
// a shift) covers of `box`: each edge on the nearest whole device pixel, as
// Qt rounds a widget's paint region into the clip of its paint.
QRect DevicePixels(const QTransform& device, const QRectF& box);

// A mouse position on a container's widget, in the container's layout pixels.
QPointF ToLayoutPixels(const QWidget& widget, QPointF position);

// Places a widget where its element stands, in its container's pixels, at
// the form's scale.
void SyncGeometry(QWidget& widget, const Element& element);

// The element's font at `scale`.
FontStyle ScaledStyle(const FontStyle& font, qreal scale);

// Gives the widget the element's font at the form's scale, only when it
// differs: a step of a run touches its elements many times and a new font
// relayouts the widget.
void SyncFont(QWidget& widget, const FontStyle& font);
// The same for a widget that shows `caption` alone, in its caption font
// fitted into `room` layout pixels of width.
void SyncFont(QWidget& widget, const FontStyle& font, const QString& caption, qreal room);
// That fitted font, for a widget that keeps it.
QFont FittedWidgetFont(const QWidget& widget, const FontStyle& font, const QString& caption, qreal room);

// Colours the widget's background with the element's colour.
void SetBackground(QWidget& widget, Rgb color);

}  // namespace wg::qt
