// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace wg {

// A box of whole pixels; empty when either side is not positive.
struct PixelBox {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  bool Empty() const { return Width <= 0 || Height <= 0; }
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  std::int64_t Area() const { return Empty() ? 0 : std::int64_t(Width) * Height; }
  bool Intersects(const PixelBox& other) const;
  // The smallest box holding both; an empty box adds nothing.
  PixelBox United(const PixelBox& other) const;
  PixelBox Intersected(const PixelBox& other) const;
  bool operator==(const PixelBox&) const = default;
};

// The boxes of pixels that one pass repaints. Each box of a repaint costs
// the painting, the copies into it and the flush to the screen a fixed
// amount beside its pixels, and overlapping boxes split into many more in a
// region: boxes that lie close are cheaper as the one box around them.
class DirtyBoxes {
 public:
  // About what one box more costs, in pixels: boxes are merged while the
  // box around them holds fewer than this beyond the boxes themselves.
  static constexpr std::int64_t BoxCost = 1024;

  // A band's boxes come one after the other: each is merged with the one
  // before it at once where it may, so that a long band costs little to add.
  void Add(const PixelBox& box);
  bool Empty() const { return boxes.empty(); }
  // Merges any two boxes left that are worth merging, gives every box and
  // starts anew.
  std::vector<PixelBox> Take();

 private:
  struct Box {
    PixelBox box;
    // The pixels of the boxes merged into it, counted as often as they
    // were added.
    std::int64_t covered;
  };
  static bool Merge(Box& into, const Box& other);
  std::vector<Box> boxes;
};

}  // namespace wg
