// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/webface.h"

#include "platform/services/captionlayout.h"
#include "platform/web/pagecalls.h"

namespace wg::web {

// Measures text by the page's own widths, whatever the bold flag; PageTextSize runs the shared
// layout over the single face PageFace holds and takes the font's pixel size as the height.
double WebFace::Width(std::u32string_view text, int px, bool, int stretch) const {
  return page::Measure(Utf8(text), static_cast<float>(px), stretch);
}

const FaceMeasure& PageFace() {
  static const WebFace face;
  return face;
}

TextSize PageTextSize(const std::string& text, const FontStyle& font) {
  return {static_cast<float>(LayoutWidth(Utf32(text), font, PageFace())), font.Px};
}

}  // namespace wg::web
