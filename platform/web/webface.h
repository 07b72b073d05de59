// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/services/facemeasure.h"
#include "platform/services/textmeasure.h"

namespace wg::web {

// The page's face as the shared text layout measures it: the browser's
// advances, each rounded to whole pixels as the page places them.
class WebFace final : public FaceMeasure {
 public:
  double Width(std::u32string_view text, int px, bool bold, int stretch) const override;
};

// A text box's text is the browser's to draw, and it draws a face at its own
// width only: what fits such a box is only ever smaller.
class SizeOnlyFace final : public FaceMeasure {
 public:
  explicit SizeOnlyFace(const FaceMeasure& face) : face(face) {}
  double Width(std::u32string_view text, int px, bool bold, int) const override {
    return face.Width(text, px, bold, 100);
  }

 private:
  const FaceMeasure& face;
};

const FaceMeasure& PageFace();

// Labels on the page take the layout's widths, as the window's do.
TextSize PageTextSize(const std::string& text, const FontStyle& font);

}  // namespace wg::web
