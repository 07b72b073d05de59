// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/services/fontstyle.h"

namespace wg {

struct TextSize {
  float Width = 0;
  float Height = 0;
};

// Labels size themselves to their captions; the toolkit that draws them
// knows the real metrics and installs its own measure. Until then an
// estimate stands in (half the height per ASCII character, the full height
// per other character), enough for code that never draws.
using TextMeasureFn = TextSize (*)(const std::string& text, const FontStyle& font);
void SetTextMeasure(TextMeasureFn measure);
TextSize MeasureText(const std::string& text, const FontStyle& font);

}  // namespace wg
