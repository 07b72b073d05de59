// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace wg::playback {

// The display delay in milliseconds that the speed box text asks for.
// Leading blanks (space, tab) are skipped; then an optional "+" or "-", digits
// with an optional "." fraction, and an optional exponent ("1e3" is 1000).
// Reading stops at the first character that cannot continue the number, so
// "20ms" is 20 and "1 2" is 1; a text without a leading number reads 0.
// The number is rounded to the nearest whole millisecond, halves to even, and
// saturates at the limits of std::int32_t. "." is the point whatever the locale.
// The full-width digits, "．", "＋", "－" and the ideographic space that a
// Japanese input method types in full-width mode read as their ASCII forms
// first, so "５０" is 50 and "　－２．５" is -2.
std::int32_t SpeedTextToMs(std::string_view text);

}  // namespace wg::playback
