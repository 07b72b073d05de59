// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the speed box reader. Any text must read without a crash; a text
// made only of digits, signs, points and blanks must read as a second,
// separate reading of the rules says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "playback/speedtext.h"

namespace {

bool Plain(std::string_view text) {
  for (char c : text) {
    if (!(c == ' ' || c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// The rules once more, by hand: blanks, a sign, digits with one point, then
// rounding half to even on the decimal digits, then the int32 range.
std::int64_t Expected(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::string whole;
  std::string fraction;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') whole += text[i++];
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') fraction += text[i++];
  }
  if (whole.empty() && fraction.empty()) return 0;
  const std::size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "" : whole.substr(first);
  constexpr std::int64_t Big = std::int64_t{1} << 40;
  std::int64_t value = 0;
  for (char c : whole) {
    value = value * 10 + (c - '0');
    if (value > Big) break;
  }
  if (value <= Big) {
    const char next = fraction.empty() ? '0' : fraction[0];
    const bool restNonZero = fraction.size() > 1 && fraction.find_first_not_of('0', 1) != std::string::npos;
    if (next > '5' || (next == '5' && (restNonZero || value % 2 == 1))) ++value;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::int32_t read = wg::playback::SpeedTextToMs(text);
  if (Plain(text) && read != Expected(text)) std::abort();
  return 0;
}
