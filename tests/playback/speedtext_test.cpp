// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/speedtext.h"

#include <gtest/gtest.h>

#include "tests/support/commalocale.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>

namespace wg::playback {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct Case {
  std::string text;
  std::int32_t ms;
};

void ExpectAll(const std::initializer_list<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text);
    EXPECT_EQ(SpeedTextToMs(c.text), c.ms);
  }
}

TEST(SpeedText, PlainNumbers) {
  ExpectAll({
      {"20", 20},
      {"0", 0},
      {"-5", -5},
      {"+8", 8},
      {"  7", 7},
      {"\t7", 7},
      {"007", 7},
      {"20ms", 20},
      {"1 2", 1},        // only leading blanks are skipped
      {"5.", 5},
      {"1e3", 1000},
      {"1E3", 1000},
      {"2.5e1", 25},
      {"1e", 1},         // an "e" without digits is not an exponent
      {"1e+", 1},
      {"2e-0", 2},
      // Characters next to the digits in the character table end a long number.
      {"1234567:89", 1234567},
      {"1234567/89", 1234567},
      {"1234567?89", 1234567},
      {"1234567@89", 1234567},
  });
}

TEST(SpeedText, HalvesGoToTheEvenNeighbour) {
  ExpectAll({
      {"2.5", 2},
      {"3.5", 4},
      {"0.5", 0},
      {".5", 0},
      {"1.5", 2},
      {"-2.5", -2},
      {"-3.5", -4},
      {"2.49", 2},
      {"2.51", 3},
      {"-0.4", 0},
      {"25e-1", 2},
      {"35e-1", 4},
      {"1e-400", 0},
      // Beyond what a double can tell from 2.5.
      {"2.5000000000000000001", 3},
      {"0.5" + std::string(1000, '0') + "1", 1},
      {"0.4" + std::string(1000, '9'), 0},
  });
}

TEST(SpeedText, NoLeadingNumberReadsZero) {
  ExpectAll({
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"+", 0},
      {".", 0},
      {"-.", 0},
      {"e3", 0},
      {"+-5", 0},
      {"- 5", 0},
      {"   ", 0},
  });
}

// What a Japanese input method in full-width mode types reads as its ASCII
// form, and then by the same rules; other full-width and look-alike
// characters still end the number.
TEST(SpeedText, FullWidthForms) {
  ExpectAll({
      {"５０", 50},
      {"１０", 10},
      {"０１２３４５６７８９", 123456789},
      {"１0", 10},                 // mixed with ASCII digits
      {"２．５", 2},                // full-width point, halves to even
      {"３．５", 4},
      {"．５", 0},
      {"－５", -5},
      {"＋８", 8},
      {"　７", 7},                 // ideographic space skipped like a blank
      {"　 \t　２０", 20},
      {"２０ｍｓ", 20},
      {"２　０", 2},                // a blank between digits ends the number
      {"－－５", 0},
      {"２１４７４８３６４８", kMax},
      {"－２１４７４８３６４９", kMin},
      {"１ｅ３", 1},                // the full-width letter is not an exponent
      {"５、０", 5},                // nor is the ideographic comma a point
      {"５。０", 5},
      {"−５", 0},                  // U+2212, the mathematical minus, is no sign
      {"ー５", 0},                  // nor the long vowel mark
      {"①", 0},                    // other compatibility forms stay as they are
      {"\xEF\xBC", 0},             // a cut sequence at the end
      {"５\xEF\xBC", 5},
      {"\xE3\x80", 0},
      {std::string(1 << 20, '9') + "５", kMax},
  });
}

TEST(SpeedText, SaturatesAtTheLimits) {
  ExpectAll({
      {"2147483647", kMax},
      {"2147483648", kMax},
      {"-2147483648", kMin},
      {"-2147483649", kMin},
      {"2147483646.5", 2147483646},
      {"2147483647.5", kMax},  // rounds to 2^31
      {"-2147483648.5", kMin},
      {"99999999999999999999", kMax},
      {"-99999999999999999999", kMin},
      {"1e400", kMax},
      {"-1e400", kMin},
      {"1e" + std::string(1000, '9'), kMax},
      {"1e-" + std::string(1000, '9'), 0},
      {"214748364.7e1", kMax},
      {"0.0000000001e19", 1000000000},
  });
}

TEST(SpeedText, LongTexts) {
  const std::string megabyte(1 << 20, '9');
  ExpectAll({
      {std::string(1000, '7'), kMax},
      {megabyte, kMax},
      {"-" + megabyte, kMin},
      {std::string(1 << 20, ' ') + "7", 7},
      {std::string(1 << 20, ' ') + megabyte, kMax},
      // Leading zeros are not significant, however many there are.
      {std::string(1 << 20, '0') + "5", 5},
      {"0." + std::string(1 << 20, '0') + "1", 0},
      {"1" + std::string(1 << 20, '0') + "e-" + std::to_string(1 << 20), 1},
  });
}

TEST(SpeedText, IgnoresACommaLocale) {
  test::CommaLocale locale;
  if (!locale.Active()) GTEST_SKIP() << "no locale with a decimal comma installed";
  ExpectAll({{"3.5", 4}, {"2.5", 2}, {"3,5", 3}});
}

}  // namespace
}  // namespace wg::playback
