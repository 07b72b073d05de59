// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base64url.h"

#include <cstdint>

namespace wg::model {
namespace {

// Converts between raw bytes and the URL-safe base64 alphabet, where '-' is 62 and '_' is 63.
// Decoding maps each character through the sextet lookup and fails as a whole on the first one
// outside the alphabet. Encoding writes no padding; decoding accepts text with or without it.
int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

}  // namespace

std::optional<std::string> DecodeBase64Url(std::string_view text) {
  // Padding counts only when it completes a group of four: "QQ==" becomes "QQ", while "QQ=" keeps
  // its '=' and is refused in the loop.
  if (text.size() % 4 == 0) {
    for (int k = 0; k < 2 && !text.empty() && text.back() == '='; ++k) text.remove_suffix(1);
  }
  // One character of a group carries six bits: less than a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() * 3 / 4);
  std::uint32_t bits = 0;
  int held = 0;
  for (char c : text) {
    const int sextet = Sextet(c);
    if (sextet < 0) return std::nullopt;
    // Old bits may shift off the top, since at most 12 are still needed. For "QQ", 16 << 6 | 16 is
    // 1040, and 1040 >> 4 gives 65, 'A'.
    bits = (bits << 6) | static_cast<std::uint32_t>(sextet);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<char>((bits >> held) & 0xFF));
    }
  }
  return bytes;
}

std::string EncodeBase64Url(std::string_view bytes) {
  static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string text;
  std::size_t i = 0;
  // Written as i + 2 because size() - 2 would wrap around on short input.
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned group = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
    for (int shift : {18, 12, 6, 0}) text += Alphabet[(group >> shift) & 63];
  }
  // The last one or two bytes, in two or three letters and no padding.
  const std::size_t left = bytes.size() - i;
  if (left > 0) {
    unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
    if (left == 2) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    text += Alphabet[(group >> 18) & 63];
    text += Alphabet[(group >> 12) & 63];
    if (left == 2) text += Alphabet[(group >> 6) & 63];
  }
  return text;
}

}  // namespace wg::model
