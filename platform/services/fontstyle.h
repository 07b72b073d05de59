// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wg {

// Fonts are given by their pixel height; the face is the same everywhere.
struct FontStyle {
  float Px = 16;
  bool Bold = false;
  bool operator==(const FontStyle&) const = default;
};

}  // namespace wg
