// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include "platform/element.h"

namespace wg::qt {

// The layout's face. Where it is missing, Mona stands in (its widths were
// made to match), then IPA P Gothic, then any Japanese gothic face.
inline constexpr const char* LayoutFace = "ＭＳ Ｐゴシック";

// Registers the substitutes and makes labels measure themselves with the
// real metrics. Call once, after the application object exists.
void InstallFonts();

QFont ToQFont(const FontSpec& wanted);

}  // namespace wg::qt
