// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tomltext.h"

#include <cstdio>

namespace wg::model {

std::string TomlString(std::string_view text) {
  std::string toml = "\"";
  for (char c : text) {
    // As a signed char, a UTF-8 byte from 0x80 up would be negative and pass for a control
    // character below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      toml += '\\';
      toml += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", byte);
      toml += escape;
    } else {
      toml += c;
    }
  }
  return toml + "\"";
}

std::string CommentText(std::string_view text) {
  std::string comment;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A newline left in would end the TOML comment early.
    comment += byte < 0x20 || byte == 0x7F ? ' ' : c;
  }
  return comment;
}

}  // namespace wg::model
