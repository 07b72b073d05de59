// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A problem handed to a pupil's browser: the page's address with the file in
// it, and that address as a QR code.
namespace wg::model {

// Base64url without padding (RFC 4648, section 5): the alphabet with "-" and
// "_", safe in an address as it stands.
std::string Base64Url(std::string_view bytes);

// The page's address, any fragment it had dropped, then "#problem=" and the
// file's bytes in base64url: the page reads the problem from there.
std::string ProblemLink(std::string_view page, std::string_view file);

// The dark modules of a QR code of `text`, row by row, `Size` on a side.
struct QrModules {
  int Size = 0;
  std::vector<bool> Dark;
  bool At(int x, int y) const { return Dark[static_cast<std::size_t>(y * Size + x)]; }
};
QrModules QrCodeOf(const std::string& text);

}  // namespace wg::model
