// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "platform/elements/element.h"

namespace wg::pen {

// The standard 16-colour palette that pen colours index.
inline constexpr std::array<Rgb, 16> StandardPalette{
    0x000000,  // 0 black
    0x000080,  // 1 blue
    0x008000,  // 2 green
    0x008080,  // 3 cyan
    0x800000,  // 4 red
    0x800080,  // 5 magenta
    0x808000,  // 6 yellow
    0xC0C0C0,  // 7 white
    0x808080,  // 8 grey
    0x0000FF,  // 9 light blue
    0x00FF00,  // 10 light green
    0x00FFFF,  // 11 light cyan
    0xFF0000,  // 12 light red
    0xFF00FF,  // 13 light magenta
    0xFFFF00,  // 14 light yellow
    0xFFFFFF,  // 15 bright white
};

// The colour of a palette entry; an index outside the palette draws black
// rather than borrowing the colour of a neighbouring entry.
constexpr Rgb PaletteColor(int index) {
  return index >= 0 && index < static_cast<int>(StandardPalette.size()) ? StandardPalette[index] : 0x000000;
}

}  // namespace wg::pen
