// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/windowedsync.h"

#include <QPalette>
#include <cmath>

#include "platform/services/layoutfit.h"
#include "platform/qt/views/colors.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/views/scaledform.h"

namespace wg::qt {

// Converts between an element's layout pixels, widget pixels and device pixels, and brings a
// widget's place, visibility, font and colour in line with its element. The scale comes from the
// form around the widget, or is 1 where there is none. Repaint areas are rounded outwards, while
// boxes are placed on rounded edges. The geometry and font setters compare first and touch the
// widget only on a difference.
qreal LayoutScaleOf(const QWidget& widget) {
  const ScaledForm* form = ScaledForm::Around(widget);
  return form != nullptr ? form->Scale() : 1;
}

QRect ScaledBox(const QRectF& layout, qreal scale) {
  const auto edge = [scale](qreal v) { return LayoutFit::Edge(v, scale); };
  const int left = edge(layout.left());
  const int top = edge(layout.top());
  // The size is the distance between rounded edges, not a rounded size: at scale 1.1 a box from 3
  // to 6 gets edges 3 and 7, so it is 4 wide, although 3.3 alone would round to 3.
  return {left, top, edge(layout.right()) - left, edge(layout.bottom()) - top};
}

QRect DirtyBox(const QRectF& layout, qreal scale, qreal ratio) {
  const QRectF device(layout.left() * scale * ratio, layout.top() * scale * ratio, layout.width() * scale * ratio,
                      layout.height() * scale * ratio);
  const qreal left = std::floor(device.left()) - 1;
  const qreal top = std::floor(device.top()) - 1;
  const qreal right = std::ceil(device.right()) + 1;
  const qreal bottom = std::ceil(device.bottom()) + 1;
  // Widget pixels are whole; at a ratio above 1 they hold several device pixels.
  const int l = static_cast<int>(std::floor(left / ratio));
  // For example, 10 to 15 at scale 1 and ratio 1.5 is 15 to 22.5 on the device, 14 to 24 with the
  // margin, and 9 to 16 in widget pixels.
  const int t = static_cast<int>(std::floor(top / ratio));
  const int r = static_cast<int>(std::ceil(right / ratio));
  const int b = static_cast<int>(std::ceil(bottom / ratio));
  return {l, t, r - l, b - t};
}

namespace {

// The fewest widget pixels that span whole device pixels at `ratio`: 1 at a
// whole ratio, 4 at 1.25, 2 at 1.5; 1 where no span of up to eight does.
}  // namespace

int WholeDeviceSpan(qreal ratio) {
  for (int span = 1; span <= 8; ++span) {
    const qreal device = span * ratio;
    // The tolerance absorbs binary rounding in ratios such as 1.2, where a span of 5 gives 6.
    if (std::abs(device - std::round(device)) < 1e-6) return span;
  }
  return 1;
}

QRegion DeviceAligned(const QRegion& dirty, const QWidget& widget) {
  const int span = WholeDeviceSpan(widget.devicePixelRatioF());
  if (span == 1 || dirty.isEmpty()) return dirty;
  // The window's own origin lies on a device pixel; the widget's may not.
  const QPoint origin = widget.mapTo(widget.window(), QPoint());
  // Divides as double because positions can be negative and integer division would round them
  // towards zero: with span 4, -3 must go down to -4, not 0.
  const auto down = [span](int v) { return static_cast<int>(std::floor(v / static_cast<double>(span))) * span; };
  const auto up = [span](int v) { return static_cast<int>(std::ceil(v / static_cast<double>(span))) * span; };
  QRegion aligned;
  for (const QRect& box : dirty) {
    const int left = down(box.left() + origin.x()) - origin.x();
    const int top = down(box.top() + origin.y()) - origin.y();
    // QRect::right() is the last pixel inside, so 1 is added to get the edge. With span 4 and
    // origin 3, pixels 6 to 9 have edges 6 and 10, which widen to 5 and 13.
    const int right = up(box.right() + 1 + origin.x()) - origin.x();
    const int bottom = up(box.bottom() + 1 + origin.y()) - origin.y();
    aligned += QRect(left, top, right - left, bottom - top);
  }
  return aligned;
}

QRect DevicePixels(const QTransform& device, const QRectF& box) {
  // A QRect built from two corners includes the second, hence the 1 taken off: edges 2.4 and 7.6
  // round to 2 and 8 and cover pixels 2 to 7.
  return QRect(device.map(box.topLeft()).toPoint(), device.map(box.bottomRight()).toPoint() - QPoint(1, 1));
}

QPointF ToLayoutPixels(const QWidget& widget, QPointF position) { return position / LayoutScaleOf(widget); }

void SyncGeometry(QWidget& widget, const Element& element) {
  const QRect box = ScaledBox(QRectF(element.Left(), element.Top(), element.Width(), element.Height()),
                              LayoutScaleOf(widget));
  if (widget.geometry() != box) widget.setGeometry(box);
  // isVisibleTo() ignores whether the parent itself is showing; isVisible() would report false for
  // every child of a hidden window.
  if (widget.isVisibleTo(widget.parentWidget()) != element.Visible()) widget.setVisible(element.Visible());
}

FontStyle ScaledStyle(const FontStyle& font, qreal scale) {
  if (scale == 1) return font;
  return {font.Px * static_cast<float>(scale), font.Bold};
}

void SyncFont(QWidget& widget, const FontStyle& font) {
  const QFont wanted = ToQFont(ScaledStyle(font, LayoutScaleOf(widget)));
  if (widget.font() != wanted) widget.setFont(wanted);
}

QFont FittedWidgetFont(const QWidget& widget, const FontStyle& font, const QString& caption, qreal room) {
  const qreal scale = LayoutScaleOf(widget);
  // Font and room are scaled together, so the caption is fitted at the size it is shown at.
  return FittedFont(ScaledStyle(font, scale), caption, room * scale);
}

void SyncFont(QWidget& widget, const FontStyle& font, const QString& caption, qreal room) {
  const QFont wanted = FittedWidgetFont(widget, font, caption, room);
  if (widget.font() != wanted) widget.setFont(wanted);
}

void SetBackground(QWidget& widget, Rgb color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  palette.setColor(QPalette::Button, ToQColor(color));
  widget.setPalette(palette);
  // Without this, a plain child widget would not fill itself with the Window colour.
  widget.setAutoFillBackground(true);
}

}  // namespace wg::qt
