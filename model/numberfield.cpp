// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numberfield.h"

#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>

#include "model/tomltext.h"

namespace wg::model {
namespace {

// Full-width forms a Japanese keyboard types, and their ASCII ones.
struct Wide {
  std::string_view From;
  char To;
};
constexpr Wide WideForms[] = {{"\uFF10", '0'}, {"\uFF11", '1'}, {"\uFF12", '2'}, {"\uFF13", '3'}, {"\uFF14", '4'},
                              {"\uFF15", '5'}, {"\uFF16", '6'}, {"\uFF17", '7'}, {"\uFF18", '8'}, {"\uFF19", '9'},
                              {"\uFF0E", '.'}, {"\uFF0F", '/'}, {"\uFF0D", '-'}, {"\u2212", '-'}, {"\u3000", ' '}};

// Bytes that start no listed form are copied one by one, which keeps other UTF-8 characters whole.
// Only blanks at the ends are dropped: a full-width space inside becomes an ASCII one and stays,
// so PlainDecimal refuses the text.
std::string Narrowed(std::string_view text) {
  std::string narrow;
  while (!text.empty()) {
    bool wide = false;
    for (const Wide& form : WideForms) {
      if (text.starts_with(form.From)) {
        narrow += form.To;
        text.remove_prefix(form.From.size());
        wide = true;
        break;
      }
    }
    if (!wide) {
      narrow += text.front();
      text.remove_prefix(1);
    }
  }
  const std::size_t first = narrow.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return narrow.substr(first, narrow.find_last_not_of(" \t") - first + 1);
}

// True for an empty text too, so that ".5" and "5." pass; PlainDecimal itself refuses a number
// with both parts empty.
bool Digits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

// A plain decimal in TOML's own form, or nothing if the text is none.
std::optional<std::string> PlainDecimal(std::string_view text) {
  std::string sign;
  if (text.starts_with('-')) {
    sign = "-";
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view part = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (!Digits(whole) || !Digits(part) || (whole.empty() && part.empty())) return std::nullopt;
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  // TOML wants a digit on both sides of the point and no leading zeros: "-.5" becomes "-0.5",
  // "007" becomes "7" and "5." becomes "5".
  std::string toml = sign + (whole.empty() ? "0" : std::string(whole));
  if (!part.empty()) toml += "." + std::string(part);
  return toml;
}

double Read(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  return value;
}

// The digits of |value| rounded to `digits` significant ones, laid out in
// fixed form without the locale's point.
std::string Fixed(double value, int digits) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::abs(value));
  std::string_view sci(buf);
  const std::size_t e = sci.find('e');
  std::string mantissa;
  // Taking digits alone drops the point, whatever character the locale prints for it.
  for (char c : sci.substr(0, e))
    if (c >= '0' && c <= '9') mantissa += c;
  const int exponent = std::stoi(std::string(sci.substr(e + 1)));
  std::string text;
  // The exponent places the point anew: 1.25e-03 gives "0.00125", 1.2e+03 gives "1200" and
  // 1.25e+01 gives "12.5".
  if (exponent < 0) {
    text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  } else if (static_cast<std::size_t>(exponent) + 1 >= mantissa.size()) {
    text = mantissa + std::string(static_cast<std::size_t>(exponent) + 1 - mantissa.size(), '0');
  } else {
    text = mantissa.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
           mantissa.substr(static_cast<std::size_t>(exponent) + 1);
  }
  // Zeros are stripped only behind a point; otherwise "1200" would shrink to "12".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return (value < 0 ? "-" : "") + text;
}

// The smallest denominator up to 1000 whose fraction is exactly `value` as
// the reader divides it, or 0.
long Denominator(double value) {
  for (long d = 1; d <= 1000; ++d) {
    const double top = std::round(std::abs(value) * static_cast<double>(d));
    // Beyond 2^53 a double no longer holds every whole number, so a numerator of that size proves
    // nothing.
    if (top > 9007199254740992.0) return 0;
    if (top / static_cast<double>(d) == std::abs(value)) return d;
  }
  return 0;
}

}  // namespace

std::optional<std::string> NumberToml(std::string_view field) {
  const std::string text = Narrowed(field);
  if (text.empty()) return std::nullopt;
  if (std::optional<std::string> plain = PlainDecimal(text)) return plain;
  return TomlString(text);
}

bool IsPlainNumber(double value) {
  const long d = Denominator(value);
  // A denominator that divides 1000 needs at most three decimals: 1/8 is 0.125, while 1/3 does not
  // end.
  return d != 0 && 1000 % d == 0;
}

std::string NumberField(double value) {
  if (value == 0) return "0";
  const long d = Denominator(value);
  const std::string sign = value < 0 ? "-" : "";
  if (d != 0 && 1000 % d == 0) {
    // Counting in thousandths lets the point be set by hand, three digits from the right: 2.5 is
    // 2500, then "2.500", then "2.5"; 0.005 is 5 and is padded to "0.005".
    const double thousandths = std::round(std::abs(value) * 1000);
    std::string text = Fixed(thousandths, 17);
    text = text.size() > 3 ? text.substr(0, text.size() - 3) + "." + text.substr(text.size() - 3)
                           : "0." + std::string(3 - text.size(), '0') + text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return sign + text;
  }
  // Multiplying by the denominator and rounding recovers the numerator: 11.11… times 9 gives 100,
  // hence "100/9".
  if (d != 0) return sign + Fixed(std::round(std::abs(value) * static_cast<double>(d)), 17) + "/" + std::to_string(d);
  // Digits are added until the text reads back equal; 17 significant ones are enough for any
  // finite double.
  for (int digits = 1; digits <= 17; ++digits) {
    const std::string text = Fixed(value, digits);
    if (Read(text) == value) return text;
  }
  return Fixed(value, 17);
}

}  // namespace wg::model
