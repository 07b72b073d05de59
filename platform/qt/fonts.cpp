// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/qt/japaneseface.h"
#include "platform/textmeasure.h"

namespace wg::qt {
namespace {

TextSize Measure(const std::string& text, const FontSpec& font) {
  const QFontMetricsF metrics(CaptionFont(font, QString::fromStdString(text)));
  // The height of a label is the pixel height of its font, as the layout
  // gives it; the width is what the caption really takes.
  return {static_cast<float>(metrics.horizontalAdvance(QString::fromStdString(text))), font.Px};
}

// The first face of the layout's list that is installed. Asked for by its
// own name, a font is found at once instead of after a failed lookup of the
// layout's face and a walk down the substitution list.
QString& InstalledFace() {
  static QString face = QString::fromUtf8(LayoutFace);
  return face;
}

}  // namespace

void InstallFonts() {
  QStringList substitutes;
  for (const char* face : {"MS PGothic", "Mona", "IPAPGothic", "IPA Pゴシック", "VL PGothic", "TakaoPGothic",
                           "Noto Sans CJK JP", "IPAGothic"}) {
    substitutes << QString::fromUtf8(face);
  }
  QFont::insertSubstitutions(QString::fromUtf8(LayoutFace), substitutes);
  const QString face = ChooseFace(QStringList(QString::fromUtf8(LayoutFace)) + substitutes);
  if (!face.isEmpty()) InstalledFace() = face;
  SetTextMeasure(&Measure);
}

QFont ToQFont(const FontSpec& wanted) {
  QFont font(InstalledFace());
  font.setPixelSize(static_cast<int>(wanted.Px + 0.5f));
  font.setBold(wanted.Bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  // Whole-pixel advances, as the layout's face has: with them the blanks of
  // the time axis space its numbers exactly 100 pixels apart.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont CaptionFont(const FontSpec& wanted, const QString& caption) {
  // Asked at each paint of a scaled frame or option: which characters the
  // face has is looked up once per font and caption.
  static QHash<QString, QFont> kept;
  const QFont merging = ToQFont(wanted);
  const QString key = merging.key() + QChar('\n') + caption;
  if (const auto at = kept.constFind(key); at != kept.constEnd()) return *at;
  // Each scale the window is shown at brings sizes of its own.
  if (kept.size() >= 512) kept.clear();
  QFont alone = merging;
  alone.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
  const QFontMetricsF metrics(alone);
  for (const char32_t c : caption.toUcs4()) {
    if (!metrics.inFontUcs4(c)) return kept.insert(key, merging).value();
  }
  return kept.insert(key, alone).value();
}

}  // namespace wg::qt
