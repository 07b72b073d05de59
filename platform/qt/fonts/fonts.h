// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "platform/services/captionfit.h"
#include "platform/services/facemeasure.h"
#include "platform/services/fontstyle.h"

namespace wg::qt {

// The layout's face. Where it is missing, Mona stands in (its widths were
// made to match), then IPA P Gothic, then any Japanese gothic face.
inline constexpr const char* LayoutFace = "ＭＳ Ｐゴシック";

// Registers the substitutes and makes labels measure themselves with the
// real metrics. Call once, after the application object exists.
void InstallFonts();

QFont ToQFont(const FontStyle& wanted);

// The font of a caption that never changes as it is shown: where the face
// has every character of it, the face alone, without Qt's fallback faces.
// Qt then loads the face once per size for every script of the caption,
// where a font that may fall back loads it once per script. The glyphs are
// the face's own either way.
QFont CaptionFont(const FontStyle& wanted, const QString& caption);

QString ToQString(std::u32string_view text);

// The installed face as the shared text layout measures it.
const FaceMeasure& InstalledFaceMeasure();

// The font of a caption at a size the text layout fitted it to.
QFont FittedQFont(const FittedSize& size, bool bold, const QString& caption);

// The caption's font fitted into `width` pixels: the face's own where it
// fits, else narrower (stretch) first, then smaller, never below four fifths
// of either (the text layout's one rule for every caption), worked out once
// per face, caption and width.
QFont FittedFont(const FontStyle& wanted, const QString& caption, qreal width);

}  // namespace wg::qt
