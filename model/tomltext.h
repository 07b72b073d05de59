// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace wg::model {

// A text as a TOML basic string, quotes and backslashes escaped and control
// characters as \uXXXX, so that the file reader reads back the same text.
std::string TomlString(std::string_view text);

// A text for a comment: control characters, which a comment may not hold,
// become blanks.
std::string CommentText(std::string_view text);

}  // namespace wg::model
