// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/timeline.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>
#include <vector>

namespace wg::model {

namespace {

const Schedule& Lake() {
  static const Schedule lake(LakeProblem());
  return lake;
}

}  // namespace

Phase PhaseOf(int step) {
  const std::vector<RunPhase>& phases = Lake().Phases(2);
  std::size_t k = 0;
  while (k + 1 < phases.size() && step < phases[k].Last) ++k;
  return static_cast<Phase>(k);
}

double ClockMinutes(int step) { return Lake().ClockMinutes(step); }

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

double PTop(int step) { return Lake().Top(0, step); }

double QTop(int step) { return Lake().Top(1, step); }

double TimeX(int step) { return Lake().TimeX(step); }

int GapValue(int step) { return Lake().GapValue(step); }

std::string GapText(int step) { return NumberText(GapValue(step)); }

}  // namespace wg::model
