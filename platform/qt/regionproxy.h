// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsProxyWidget>

namespace wg::qt {

// Shows a widget in a graphics scene and renders only the region that
// changed. Qt's own proxy renders the bounding box of everything exposed, so
// a step that moves a marker on the left and the time cursor on the right
// would render the whole window. Works with DeviceCoordinateCache, which
// keeps the boxes that changed apart.
class RegionProxy : public QGraphicsProxyWidget {
 public:
  using QGraphicsProxyWidget::QGraphicsProxyWidget;

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

}  // namespace wg::qt
