// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "platform/services/fontstyle.h"
#include "platform/services/facemeasure.h"

namespace wg {

// A caption's font after fitting: whole pixels, and how wide in percent.
struct FittedSize {
  int Px = 16;
  int Stretch = 100;
  bool Fits = true;  // false where even the least size and width overflow
  bool operator==(const FittedSize&) const = default;
};

// The least a class still reads from the back of the room: four fifths of
// the layout's size, and of its width.
inline constexpr int LeastStretch = 80;
inline constexpr double LeastSize = 0.8;

// Fonts are set in whole pixels.
int WholePixels(const FontStyle& font);
// The smallest size a caption of `px` pixels is fitted down to.
int LeastPixels(int px);

// The caption's size fitted into `room` pixels: the face's own where it
// fits, else narrower first, then smaller, never below four fifths of
// either; at the least size and width where nothing fits.
FittedSize FitCaption(std::u32string_view caption, const FontStyle& font, double room, const FaceMeasure& face);

}  // namespace wg
