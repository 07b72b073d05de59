// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/timeline.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace wg::model {

Phase PhaseOf(int step) {
  if (step >= 301) return Phase::FirstLeg;
  if (step >= 226) return Phase::Rest;
  return Phase::SecondLeg;
}

double ClockMinutes(int step) { return (600 - step) / 10.0; }

std::string NumberText(double x) {
  if (x == 0) x = 0;  // -0 is written as 0
  if (!std::isfinite(x)) {
    std::array<char, 8> buf{};
    auto end = std::to_chars(buf.data(), buf.data() + buf.size(), x).ptr;
    return " " + std::string(buf.data(), end);
  }

  // Rounding to 15 significant digits in scientific form gives the digits and
  // the exponent, independent of the locale; the fixed layout is ours.
  std::array<char, 40> buf{};
  auto end = std::to_chars(buf.data(), buf.data() + buf.size(), x,
                           std::chars_format::scientific, 14)
                 .ptr;
  std::string_view sci(buf.data(), static_cast<std::size_t>(end - buf.data()));

  bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  std::size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  std::string_view exp = sci.substr(e + 1);
  if (exp.front() == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);

  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // Digits before the point.
  int whole = exponent + 1;
  int count = static_cast<int>(digits.size());
  std::string text(1, negative ? '-' : ' ');
  if (whole <= 0) {
    text += '.';
    text.append(static_cast<std::size_t>(-whole), '0');
    text += digits;
  } else if (whole >= count) {
    text += digits;
    text.append(static_cast<std::size_t>(whole - count), '0');
  } else {
    text.append(digits, 0, static_cast<std::size_t>(whole));
    text += '.';
    text.append(digits, static_cast<std::size_t>(whole));
  }
  return text;
}

std::string FormatMinutes(double t) {
  std::string s = NumberText(t);
  if (s.size() >= 2 && s[1] == '.') s = "0" + s.substr(s.size() - 2);
  if (s.find('.') == std::string::npos) s += ".0";
  return s;
}

double ReadNumber(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  double value = 0;
  auto read =
      std::from_chars(text.data() + start, text.data() + text.size(), value);
  return read.ec == std::errc() ? value : 0;
}

double PTop(int step) {
  switch (PhaseOf(step)) {
    case Phase::FirstLeg:
      return step;
    case Phase::Rest:
      return 300;
    case Phase::SecondLeg:
      break;
  }
  return 300 - 4.0 * (225 - step) / 5;
}

double QTop(int step) { return 600 - 4.0 * (600 - step) / 5; }

double TimeX(int step) { return 670 - step; }

double TraceY(double windowY) { return windowY - 96; }

double GuideY(double windowY) { return windowY - 97; }

int GapValue(int step) {
  // Read back from the clock text, so the gap always matches what is shown.
  double m = ReadNumber(FormatMinutes(ClockMinutes(step)));
  switch (PhaseOf(step)) {
    case Phase::FirstLeg:
      return static_cast<int>(std::floor(16 * m));
    case Phase::Rest:
      return static_cast<int>(std::floor(480 - 64 * (m - 30)));
    case Phase::SecondLeg:
      break;
  }
  return 0;
}

std::string GapText(int step) { return NumberText(GapValue(step)); }

}  // namespace wg::model
