// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/dirtyboxes.h"

namespace wg::qt {
namespace {

qint64 Area(const QRect& box) { return qint64(box.width()) * box.height(); }

}  // namespace

// A merged box stays within BoxCost of what it was made of, however many
// boxes it took in: a long slanting band stays a chain of boxes.
bool DirtyBoxes::Merge(Box& into, const Box& other) {
  const QRect both = into.box | other.box;
  const qint64 covered = into.covered + other.covered;
  if (Area(both) - covered >= BoxCost) return false;
  into = {both, covered};
  return true;
}

void DirtyBoxes::Add(const QRect& box) {
  if (box.isEmpty()) return;
  Box added{box, Area(box)};
  while (!boxes.empty() && Merge(added, boxes.back())) boxes.pop_back();
  boxes.push_back(added);
}

// What is left after the merges along each band is a few boxes: trying
// every pair of them is cheap.
QRegion DirtyBoxes::Take() {
  // A grown box may be worth merging with one passed before: go round again.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size();) {
        if (!Merge(boxes[i], boxes[j])) {
          ++j;
          continue;
        }
        boxes[j] = boxes.back();
        boxes.pop_back();
        merged = true;
      }
    }
  }
  QRegion region;
  for (const Box& box : boxes) region += box.box;
  boxes.clear();
  return region;
}

}  // namespace wg::qt
