// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

namespace wg {

// What a renderer knows of the face it draws with, as the text layout asks
// it: the width of a text at a size in whole pixels, `stretch` percent wide.
class FaceMeasure {
 public:
  virtual ~FaceMeasure() = default;
  virtual double Width(std::u32string_view text, int px, bool bold, int stretch) const = 0;
  // The text's glyph advances at the face's own width, unhinted, per pixel
  // of size, where the renderer has them: a narrower width is first guessed
  // from them, which spares a renderer that loads a font per width.
  virtual std::vector<double> DesignAdvances(std::u32string_view, int, bool) const { return {}; }
};

}  // namespace wg
