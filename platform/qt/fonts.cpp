// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/fonts.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include "platform/textmeasure.h"

namespace wg::qt {
namespace {

TextSize Measure(const std::string& text, const FontSpec& font) {
  const QFontMetricsF metrics(ToQFont(font));
  // The height of a label is the pixel height of its font, as the layout
  // gives it; the width is what the caption really takes.
  return {static_cast<float>(metrics.horizontalAdvance(QString::fromStdString(text))), font.Px};
}

}  // namespace

void InstallFonts() {
  QStringList substitutes;
  for (const char* face : {"MS PGothic", "Mona", "IPAPGothic", "IPA Pゴシック", "VL PGothic", "TakaoPGothic",
                           "Noto Sans CJK JP", "IPAGothic"}) {
    substitutes << QString::fromUtf8(face);
  }
  QFont::insertSubstitutions(QString::fromUtf8(LayoutFace), substitutes);
  SetTextMeasure(&Measure);
}

QFont ToQFont(const FontSpec& wanted) {
  QFont font(QString::fromUtf8(LayoutFace));
  font.setPixelSize(static_cast<int>(wanted.Px + 0.5f));
  font.setBold(wanted.Bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  // Whole-pixel advances, as the layout's face has: with them the blanks of
  // the time axis space its numbers exactly 100 pixels apart.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace wg::qt
