// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRegion>

#include "platform/services/dirtyboxes.h"

namespace wg::qt {

// The boxes of widget pixels that one pass repaints, merged as the
// toolkit-free wg::DirtyBoxes merges them, given as Qt's rectangles.
class DirtyBoxes {
 public:
  static constexpr qint64 BoxCost = wg::DirtyBoxes::BoxCost;

  void Add(const QRect& box) {
    if (!box.isEmpty()) boxes.Add({box.x(), box.y(), box.width(), box.height()});
  }
  bool Empty() const { return boxes.Empty(); }
  // Merges any two boxes left that are worth merging, gives the region of
  // every box added and starts anew.
  QRegion Take();

 private:
  wg::DirtyBoxes boxes;
};

}  // namespace wg::qt
