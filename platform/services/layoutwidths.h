// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/fontstyle.h"

namespace wg {

// The width of one character in the layout's face at the size of `font`,
// where the layout's table holds it: printable ASCII and the other
// characters of the window's texts, at the sizes the window uses.
std::optional<float> LayoutAdvance(char32_t c, const FontStyle& font);

// What the table holds: its sizes, and its characters beyond ASCII.
std::vector<FontStyle> LayoutSizes();
std::u32string_view LayoutCharacters();

}  // namespace wg
