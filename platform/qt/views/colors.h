// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "platform/elements/element.h"

namespace wg::qt {

// Splits 0xRRGGBB into an opaque colour: 0xFF8000 gives red 255, green 128, blue 0.
inline QColor ToQColor(Rgb rgb) { return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace wg::qt
