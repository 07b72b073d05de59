// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/timeline.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <locale>
#include <sstream>
#include <vector>

namespace wg::model {
namespace {

// The longest prefix of `text` that is a decimal number: an optional "-",
// digits with an optional point and fraction, an optional exponent. Empty
// when there is none.
std::string_view NumberPrefix(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  std::size_t digits = 0;
  const auto skipDigits = [&] {
    std::size_t from = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at - from;
  };
  digits += skipDigits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += skipDigits();
  }
  if (digits == 0) return {};
  const std::size_t mantissaEnd = at;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (skipDigits() == 0) at = mantissaEnd;
  }
  return text.substr(0, at);
}

}  // namespace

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
  if (std::isnan(x)) return std::signbit(x) ? " -nan" : " nan";
  if (std::isinf(x)) return x < 0 ? " -inf" : " inf";

  // Rounding to 15 significant digits in scientific form gives the digits and
  // the exponent; whatever point the locale writes between the digits is
  // dropped, and the fixed layout is ours.
  char buf[40];
  const int length = std::snprintf(buf, sizeof buf, "%.14e", x);
  std::string_view sci(buf, length > 0 ? static_cast<std::size_t>(length) : 0);

  bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  std::size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  int exponent = 0;
  std::string_view exp = sci.substr(e + 1);
  const bool negativeExponent = exp.front() == '-';
  for (char c : exp.substr(1)) exponent = exponent * 10 + (c - '0');
  if (negativeExponent) exponent = -exponent;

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

std::string PlainNumber(double x) {
  std::string text = NumberText(x);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  const std::size_t digits = !text.empty() && text.front() == '-' ? 1 : 0;
  if (text.size() > digits && text[digits] == '.') text.insert(digits, "0");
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
  const std::string_view number = NumberPrefix(text.substr(start));
  if (number.empty()) return 0;
  // The classic locale reads "." as the point whatever the program's locale.
  std::istringstream in{std::string(number)};
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  return in.fail() || !std::isfinite(value) ? 0 : value;
}

double PTop(int step) { return Lake().Top(0, step); }

double QTop(int step) { return Lake().Top(1, step); }

double TimeX(int step) { return Lake().TimeX(step); }

int GapValue(int step) { return Lake().GapValue(step); }

std::string GapText(int step) { return NumberText(GapValue(step)); }

}  // namespace wg::model
