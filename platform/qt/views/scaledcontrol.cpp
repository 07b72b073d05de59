// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/scaledcontrol.h"

#include <QStylePainter>

namespace wg::qt {

QRect LayoutSizeRect(const Element& element) {
  return {0, 0, static_cast<int>(element.Width()), static_cast<int>(element.Height())};
}

void PaintAtLayoutSize(QWidget& widget, const Element& element, qreal scale, QStyleOptionButton option,
                       QStyle::ControlElement control, const QFont* caption) {
  QStylePainter p(&widget);
  p.scale(scale, scale);
  p.setRenderHint(QPainter::Antialiasing, true);
  if (caption != nullptr) {
    p.setFont(*caption);
    // The painter's font draws the caption and the option's metrics measure it, so the two change
    // together.
    option.fontMetrics = QFontMetrics(*caption);
  }
  // Replaces the widget's scaled rectangle, as the painter already enlarges: 100 by 20 at scale 2
  // covers 200 by 40.
  option.rect = LayoutSizeRect(element);
  p.drawControl(control, option);
}

}  // namespace wg::qt
