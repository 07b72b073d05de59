// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/dirtyboxes.h"

#include <algorithm>

namespace wg {

bool PixelBox::Intersects(const PixelBox& o) const {
  return !Empty() && !o.Empty() && Left < o.Right() && o.Left < Right() && Top < o.Bottom() && o.Top < Bottom();
}

PixelBox PixelBox::United(const PixelBox& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  const int left = std::min(Left, o.Left);
  const int top = std::min(Top, o.Top);
  return {left, top, std::max(Right(), o.Right()) - left, std::max(Bottom(), o.Bottom()) - top};
}

PixelBox PixelBox::Intersected(const PixelBox& o) const {
  const int left = std::max(Left, o.Left);
  const int top = std::max(Top, o.Top);
  return {left, top, std::min(Right(), o.Right()) - left, std::min(Bottom(), o.Bottom()) - top};
}

// A merged box stays within BoxCost of what it was made of, however many
// boxes it took in: a long slanting band stays a chain of boxes.
bool DirtyBoxes::Merge(Box& into, const Box& other) {
  const PixelBox both = into.box.United(other.box);
  const std::int64_t covered = into.covered + other.covered;
  if (both.Area() - covered >= BoxCost) return false;
  into = {both, covered};
  return true;
}

void DirtyBoxes::Add(const PixelBox& box) {
  if (box.Empty()) return;
  Box added{box, box.Area()};
  while (!boxes.empty() && Merge(added, boxes.back())) boxes.pop_back();
  boxes.push_back(added);
}

// What is left after the merges along each band is a few boxes: trying
// every pair of them is cheap.
std::vector<PixelBox> DirtyBoxes::Take() {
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
  std::vector<PixelBox> taken;
  taken.reserve(boxes.size());
  for (const Box& box : boxes) taken.push_back(box.box);
  boxes.clear();
  return taken;
}

}  // namespace wg
