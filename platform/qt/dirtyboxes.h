// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

namespace wg::qt {

// The boxes of widget pixels that one pass repaints. Each box of a repaint
// costs the painting, the copies into it and the flush to the screen a fixed
// amount beside its pixels, and overlapping boxes split into many more in a
// region: boxes that lie close are cheaper as the one box around them.
class DirtyBoxes {
 public:
  // About what one box more costs, in pixels: boxes are merged while the
  // box around them holds fewer than this beyond the boxes themselves.
  static constexpr qint64 BoxCost = 1024;

  // A band's boxes come one after the other: each is merged with the one
  // before it at once where it may, so that a long band costs little to add.
  void Add(const QRect& box);
  bool Empty() const { return boxes.empty(); }
  // Merges any two boxes left that are worth merging, gives the region of
  // every box added and starts anew.
  QRegion Take();

 private:
  struct Box {
    QRect box;
    // The pixels of the boxes merged into it, counted as often as they
    // were added.
    qint64 covered;
  };
  static bool Merge(Box& into, const Box& other);
  std::vector<Box> boxes;
};

}  // namespace wg::qt
