// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/captionfit.h"
#include "platform/services/fontstyle.h"
#include "platform/services/facemeasure.h"

namespace wg {

std::u32string Utf32(std::string_view utf8);
std::string Utf8(std::u32string_view text);

// The width of `text` in the layout's face: the layout's own widths for the
// characters and sizes it knows, what the renderer's face gives for others.
double LayoutWidth(std::u32string_view text, const FontStyle& font, const FaceMeasure& face);

// One run of a caption drawn in one font: its characters, where it starts
// from the box's left, and its fitted size.
struct CaptionPiece {
  std::size_t From = 0;
  std::size_t Length = 0;
  double Left = 0;
  FittedSize Font;
  bool operator==(const CaptionPiece&) const = default;
};

// A label's caption laid out in its box of `room` pixels. Where its
// numbers are spaced by runs of blanks (the time axis) and the face does
// not give each run the layout's place and width, each run is a piece
// centred where the layout puts it, fitted into its own width and kept
// inside the room; otherwise the caption is one piece at the left, fitted
// into the room.
std::vector<CaptionPiece> LayCaption(std::u32string_view caption, const FontStyle& font, double room,
                                     const FaceMeasure& face);

}  // namespace wg
