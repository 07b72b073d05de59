// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the speed box reader. Any text must read without a crash; a text
// made only of digits, signs, points and blanks, ASCII or full-width, must
// read as a second, separate reading of the rules says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "playback/speedtext.h"

namespace {

// The full-width forms that read as ASCII, spelled as the characters
// themselves rather than as bytes.
struct Form {
  std::string_view wide;
  char ascii;
};
constexpr Form kForms[] = {
    {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'},
    {"７", '7'}, {"８", '8'}, {"９", '9'}, {"．", '.'}, {"＋", '+'}, {"－", '-'}, {"　", ' '},
};

bool PlainAscii(char c) { return c == ' ' || c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9'); }

// The character at `i` as its ASCII form, or 0 when it is none of the plain
// ones; `length` says how many bytes it takes.
char At(std::string_view text, std::size_t i, std::size_t& length) {
  for (const Form& form : kForms) {
    if (text.substr(i, form.wide.size()) == form.wide) {
      length = form.wide.size();
      return form.ascii;
    }
  }
  length = 1;
  return PlainAscii(text[i]) ? text[i] : 0;
}

// The text as plain ASCII when every character of it is plain.
std::optional<std::string> Plain(std::string_view text) {
  std::string ascii;
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    const char c = At(text, i, length);
    if (c == 0) return std::nullopt;
    ascii += c;
  }
  return ascii;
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
  const std::optional<std::string> plain = Plain(text);
  if (plain && read != Expected(*plain)) std::abort();
  return 0;
}
