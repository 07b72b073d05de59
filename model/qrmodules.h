// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wg::model {

// The modules of a QR code, row by row, `Size` on a side; true is dark.
struct QrModules {
  int Size = 0;
  std::vector<bool> Dark;
  bool At(int x, int y) const { return Dark[static_cast<std::size_t>(y * Size + x)]; }
};

// The most bytes a QR code holds (version 40 at low correction).
inline constexpr std::size_t QrMostBytes = 2953;

// The QR code of a text, such as a problem's link; none for a text longer
// than a code holds (the page's build of the library, without exceptions,
// would abort on one).
std::optional<QrModules> QrCodeOf(const std::string& text);

}  // namespace wg::model
