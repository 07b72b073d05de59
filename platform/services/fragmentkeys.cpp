// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/fragmentkeys.h"

namespace wg {
namespace {

// Gives -1 for anything but a hex digit, as 0 is a digit's value; callers test for >= 0.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A "%" that two hex digits do not follow stands for itself, as browsers
// read it.
std::string Unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text, so "%4" at the end stays as it is. "%3D" gives 3 * 16
    // + 13 = 61, "=". What was decoded is not read again: "%2525" becomes "%25".
    if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

FragmentKeys::FragmentKeys(std::string_view fragment) {
  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  while (!fragment.empty()) {
    const std::size_t end = fragment.find('&');
    // Without a further "&" `end` is npos, and substr then takes all that is left.
    const std::string_view piece = fragment.substr(0, end);
    fragment = end == std::string_view::npos ? std::string_view() : fragment.substr(end + 1);
    if (piece.empty()) continue;
    const std::size_t equals = piece.find('=');
    // The piece is split before its escapes are undone, so "%26" and "%3D" can stand inside a key
    // or value without parting it.
    keys.emplace_back(Unescaped(piece.substr(0, equals)),
                      equals == std::string_view::npos ? std::string() : Unescaped(piece.substr(equals + 1)));
  }
}

// A key without a value, as in "#predict", counts as present.
bool FragmentKeys::Has(std::string_view key) const { return Value(key).has_value(); }

std::optional<std::string> FragmentKeys::Value(std::string_view key) const {
  for (const auto& [name, value] : keys)
    if (name == key) return value;
  return std::nullopt;
}

}  // namespace wg
