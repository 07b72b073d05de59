// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/textmeasure.h"

namespace wg {
namespace {

// Bytes that continue a UTF-8 character add nothing, so each character counts once: "aé" at 16
// pixels is 8 + 16 = 24 wide.
TextSize Estimate(const std::string& text, const FontStyle& font) {
  float width = 0;
  for (unsigned char c : text) {
    if (c < 0x80) {
      width += font.Px / 2;
    } else if ((c & 0xC0) != 0x80) {  // the first byte of a wide character
      width += font.Px;
    }
  }
  return {width, font.Px};
}

TextMeasureFn current = &Estimate;

}  // namespace

// Null brings the estimate back, so `current` is never null and MeasureText can call it unchecked.
void SetTextMeasure(TextMeasureFn measure) { current = measure != nullptr ? measure : &Estimate; }

TextSize MeasureText(const std::string& text, const FontStyle& font) { return current(text, font); }

}  // namespace wg
