// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cmath>

#include "platform/layoutwidths.h"
#include "platform/qt/japaneseface.h"
#include "platform/textmeasure.h"

namespace wg::qt {
namespace {

// The height of a label is the pixel height of its font, as the layout
// gives it; the width is what the caption takes in the layout's face, the
// same whatever face is installed.
TextSize Measure(const std::string& text, const FontSpec& font) {
  return {static_cast<float>(LayoutWidth(QString::fromStdString(text), font)), font.Px};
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
                           "Noto Sans CJK JP", "IPAGothic", "Droid Sans Fallback"}) {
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

qreal LayoutWidth(const QString& text, const FontSpec& font) {
  qreal width = 0;
  QString unknown;
  for (const char32_t c : text.toUcs4()) {
    if (const std::optional<float> advance = LayoutAdvance(c, font)) {
      width += *advance;
    } else {
      unknown += QString::fromUcs4(&c, 1);
    }
  }
  // Characters that the layout's table does not hold take what the face
  // gives them.
  if (!unknown.isEmpty()) width += QFontMetricsF(CaptionFont(font, text)).horizontalAdvance(unknown);
  return width;
}

namespace {

qreal Advance(const QFont& font, const QString& caption) { return QFontMetricsF(font).horizontalAdvance(caption); }

// The least a class still reads from the back of the room: four fifths of
// the layout's size, and of its width.
constexpr int LeastStretch = 80;
constexpr qreal LeastSize = 0.8;

QFont Fit(const QFont& natural, const QString& caption, qreal width) {
  if (Advance(natural, caption) <= width) return natural;
  const int px = natural.pixelSize();
  const int least = static_cast<int>(std::ceil(px * LeastSize - 1e-9));
  QFont font = natural;
  for (int size = px; size >= least; --size) {
    font.setPixelSize(size);
    font.setStretch(QFont::Unstretched);
    const qreal wide = Advance(font, caption);
    for (int stretch = std::min(100, static_cast<int>(std::floor(100 * width / wide))) + 1; stretch >= LeastStretch;
         --stretch) {
      if (stretch > 100) continue;
      font.setStretch(stretch);
      if (Advance(font, caption) <= width) return font;
    }
  }
  // Wider than the box even so: as narrow as a class still reads.
  font.setPixelSize(least);
  font.setStretch(LeastStretch);
  return font;
}

}  // namespace

QFont FittedFont(const FontSpec& wanted, const QString& caption, qreal width) {
  static QHash<QString, QFont> kept;
  const QFont natural = CaptionFont(wanted, caption);
  const QString key = natural.key() + QChar('\n') + QString::number(width, 'g', 10) + QChar('\n') + caption;
  if (const auto at = kept.constFind(key); at != kept.constEnd()) return *at;
  if (kept.size() >= 512) kept.clear();
  return kept.insert(key, Fit(natural, caption, width)).value();
}

}  // namespace wg::qt
