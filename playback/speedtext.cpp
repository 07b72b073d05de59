// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/speedtext.h"

#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

namespace wg::playback {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The long scans go eight characters at a time, so that a megabyte of digits or
// blanks typed (or pasted) into the box is still read in a fraction of a step.
constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;

std::uint64_t Word(std::string_view text, std::size_t pos) {
  std::uint64_t word;
  std::memcpy(&word, text.data() + pos, sizeof word);
  return word;
}

std::size_t SkipRun(std::string_view text, std::size_t pos, char c) {
  const std::uint64_t run = kOnes * static_cast<unsigned char>(c);
  while (pos + 8 <= text.size() && Word(text, pos) == run) pos += 8;
  while (pos < text.size() && text[pos] == c) ++pos;
  return pos;
}

// A byte is a digit when its high nibble is 3 and adding 6 keeps it so; the
// first test bounds every byte by 0x3F, so the addition never carries.
bool EightDigits(std::uint64_t word) {
  return (word & kHighNibbles) == kOnes * 0x30 &&
         ((word + kOnes * 6) & kHighNibbles) == kOnes * 0x30;
}

std::string_view TakeDigits(std::string_view text, std::size_t& pos) {
  std::size_t start = pos;
  while (pos + 8 <= text.size() && EightDigits(Word(text, pos))) pos += 8;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

bool AllZeros(std::string_view digits) { return SkipRun(digits, 0, '0') == digits.size(); }

// The digits of the number as one run (integer digits, then fraction digits)
// over the original text, so that a long number is never copied.
struct Digits {
  std::string_view whole;
  std::string_view fraction;

  std::int64_t Size() const {
    return static_cast<std::int64_t>(whole.size() + fraction.size());
  }
  // Positions outside the run are the zeros around the written digits.
  int At(std::int64_t k) const {
    if (k < 0 || k >= Size()) return 0;
    auto index = static_cast<std::size_t>(k);
    char c = index < whole.size() ? whole[index] : fraction[index - whole.size()];
    return c - '0';
  }
  // Position of the first digit that is not 0, or Size() if there is none.
  std::int64_t FirstNonZero() const {
    std::size_t k = SkipRun(whole, 0, '0');
    if (k == whole.size()) k += SkipRun(fraction, 0, '0');
    return static_cast<std::int64_t>(k);
  }
  bool AnyNonZeroFrom(std::int64_t k) const {
    if (k >= Size()) return false;
    auto index = static_cast<std::size_t>(k < 0 ? 0 : k);
    if (index >= whole.size()) return !AllZeros(fraction.substr(index - whole.size()));
    return !AllZeros(whole.substr(index)) || !AllZeros(fraction);
  }
};

// The full-width forms that a Japanese input method types in full-width mode,
// each three bytes of UTF-8, as their ASCII forms: the digits, "．", "＋", "－"
// and the ideographic space. Nothing else is touched.
std::string FoldFullWidth(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    if (i + 2 < text.size()) {
      if (byte(i) == 0xEF && byte(i + 1) == 0xBC) {
        const unsigned char last = byte(i + 2);
        char ascii = 0;
        if (last >= 0x90 && last <= 0x99) ascii = static_cast<char>('0' + (last - 0x90));
        else if (last == 0x8E) ascii = '.';
        else if (last == 0x8B) ascii = '+';
        else if (last == 0x8D) ascii = '-';
        if (ascii != 0) {
          folded += ascii;
          i += 2;
          continue;
        }
      } else if (byte(i) == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) {
        folded += ' ';
        i += 2;
        continue;
      }
    }
    folded += text[i];
  }
  return folded;
}

std::int32_t ReadAscii(std::string_view text) {
  std::size_t pos = SkipRun(text, 0, ' ');
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
    pos = SkipRun(text, pos + 1, ' ');

  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  Digits digits;
  digits.whole = TakeDigits(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    digits.fraction = TakeDigits(text, pos);
  }
  if (digits.Size() == 0) return 0;

  // An exponent counts only when at least one digit follows "e" and its sign;
  // otherwise "1e" is the number 1 followed by other text. Its value is capped
  // far beyond anything that could still fit, so it never overflows.
  constexpr std::int64_t kExponentCap = std::int64_t{1} << 50;
  std::int64_t exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t at = pos + 1;
    bool exponentNegative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      exponentNegative = text[at] == '-';
      ++at;
    }
    for (char c : TakeDigits(text, at))
      if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
    if (exponentNegative) exponent = -exponent;
  }

  // Rounding is done on the decimal digits themselves, so that a text such as
  // 2.5000000000000000001 rounds up although no double can tell it from 2.5.
  const std::int64_t first = digits.FirstNonZero();
  if (first == digits.Size()) return 0;
  // The decimal point sits before this position of the run.
  const std::int64_t point = static_cast<std::int64_t>(digits.whole.size()) + exponent;

  // Eleven or more digits before the point are beyond any 32-bit value.
  constexpr std::uint64_t kBeyondMax =
      std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::uint64_t magnitude = kBeyondMax;
  if (point - first <= 10) {
    magnitude = 0;
    for (std::int64_t k = first; k < point; ++k)
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(digits.At(k));
    const int next = digits.At(point);
    if (next > 5 || (next == 5 && (magnitude % 2 == 1 || digits.AnyNonZeroFrom(point + 1))))
      ++magnitude;
  }

  if (negative) {
    if (magnitude >= kBeyondMax) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
  }
  if (magnitude >= kBeyondMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(magnitude);
}

}  // namespace

std::int32_t SpeedTextToMs(std::string_view text) {
  // Every folded form starts with one of these two bytes; a text without them
  // is read where it lies, uncopied.
  if (text.find('\xEF') == std::string_view::npos && text.find('\xE3') == std::string_view::npos)
    return ReadAscii(text);
  return ReadAscii(FoldFullWidth(text));
}

}  // namespace wg::playback
