// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wg::model {

// The bytes that a text in base64url (RFC 4648's alphabet safe in addresses
// and file names, "-" and "_" for "+" and "/") stands for, or nothing where it
// holds anything else. Links leave the padding off; where it is there, it
// is taken.
std::optional<std::string> DecodeBase64Url(std::string_view text);

// Bytes in base64url without padding, as a link carries them.
std::string EncodeBase64Url(std::string_view bytes);

}  // namespace wg::model
