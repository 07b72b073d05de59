// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/dirtyboxes.h"

namespace wg::qt {

// Unites the merged boxes into one region, in which pixels shared by overlapping boxes count once.
QRegion DirtyBoxes::Take() {
  QRegion region;
  for (const PixelBox& box : boxes.Take()) region += QRect(box.Left, box.Top, box.Width, box.Height);
  return region;
}

}  // namespace wg::qt
