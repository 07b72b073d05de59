// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/regionproxy.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace wg::qt {

void RegionProxy::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
  QWidget* shown = widget();
  if (shown == nullptr || !shown->isVisible()) return;
  // The clip is the part being repainted: with the item's cache, the boxes
  // that changed. Each is taken a pixel wider for the rounding of the scale.
  QRegion exposed;
  if (painter->hasClipping()) {
    for (const QRect& box : painter->clipRegion()) exposed += box.adjusted(-1, -1, 1, 1);
  } else {
    exposed = option->exposedRect.toAlignedRect();
  }
  exposed &= shown->rect();
  if (exposed.isEmpty()) return;
  shown->render(painter, exposed.boundingRect().topLeft(), exposed);
}

}  // namespace wg::qt
