// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/fonts/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <vector>

#include "platform/services/captionlayout.h"
#include "platform/qt/fonts/japaneseface.h"
#include "platform/services/textmeasure.h"

namespace wg::qt {
namespace {

// The height of a label is the pixel height of its font, as the layout
// gives it; the width is what the caption takes in the layout's face, the
// same whatever face is installed.
TextSize Measure(const std::string& text, const FontStyle& font) {
  return {static_cast<float>(wg::LayoutWidth(Utf32(text), font, InstalledFaceMeasure())), font.Px};
}

// The first face of the layout's list that is installed. Asked for by its
// own name, a font is found at once instead of after a failed lookup of the
// layout's face and a walk down the substitution list.
QString& InstalledFace() {
  static QString face = QString::fromUtf8(LayoutFace);
  return face;
}

// What a caption's font is worked out from: the font's whole pixels and
// weight (the face is the same for every caption), the room it is fitted
// into (none for its natural font) and the caption. Cheaper to hash than a
// font's own key, which a value box would build for each text it shows.
struct CaptionKey {
  int px;
  bool bold;
  qreal width;
  QString caption;
  bool operator==(const CaptionKey&) const = default;
};

size_t qHash(const CaptionKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.px, key.bold, key.width, key.caption);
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

QFont ToQFont(const FontStyle& wanted) {
  QFont font(InstalledFace());
  font.setPixelSize(WholePixels(wanted));
  font.setBold(wanted.Bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  // Whole-pixel advances, as the layout's face has: with them the blanks of
  // the time axis space its numbers exactly 100 pixels apart.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont CaptionFont(const FontStyle& wanted, const QString& caption) {
  // Asked at each paint of a scaled frame or option, and for each text a
  // value box shows: which characters the face has is looked up once per
  // font and caption, and the font itself is made only then.
  static QHash<CaptionKey, QFont> kept;
  const CaptionKey key{WholePixels(wanted), wanted.Bold, 0, caption};
  if (const auto at = kept.constFind(key); at != kept.constEnd()) return *at;
  // Each scale the window is shown at brings sizes of its own.
  if (kept.size() >= 512) kept.clear();
  const QFont merging = ToQFont(wanted);
  QFont alone = merging;
  alone.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
  const QFontMetricsF metrics(alone);
  for (const char32_t c : caption.toUcs4()) {
    if (!metrics.inFontUcs4(c)) return kept.insert(key, merging).value();
  }
  return kept.insert(key, alone).value();
}

namespace {

// The design advances of the caption's glyphs, which the guesses at a
// narrower width start from without loading a font per width.
std::vector<double> GlyphDesignAdvances(const QFont& natural, const QString& caption) {
  std::vector<double> advances;
  QTextLayout layout(caption, natural);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (const QPointF& a : run.rawFont().advancesForGlyphIndexes(run.glyphIndexes(), QRawFont::UseDesignMetrics)) {
      advances.push_back(a.x() / natural.pixelSize());
    }
  }
  return advances;
}

class QtFace final : public FaceMeasure {
 public:
  double Width(std::u32string_view text, int px, bool bold, int stretch) const override {
    const QString caption = ToQString(text);
    return QFontMetricsF(FittedQFont({px, stretch, true}, bold, caption)).horizontalAdvance(caption);
  }
  std::vector<double> DesignAdvances(std::u32string_view text, int px, bool bold) const override {
    const QString caption = ToQString(text);
    return GlyphDesignAdvances(CaptionFont({static_cast<float>(px), bold}, caption), caption);
  }
};

}  // namespace

QString ToQString(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

const FaceMeasure& InstalledFaceMeasure() {
  static const QtFace face;
  return face;
}

QFont FittedQFont(const FittedSize& size, bool bold, const QString& caption) {
  QFont font = CaptionFont({static_cast<float>(size.Px), bold}, caption);
  // The face's own width needs no stretch of its own: asked for with one,
  // Qt would load the font once more.
  if (size.Stretch != 100) font.setStretch(size.Stretch);
  return font;
}

QFont FittedFont(const FontStyle& wanted, const QString& caption, qreal width) {
  static QHash<CaptionKey, QFont> kept;
  const CaptionKey key{WholePixels(wanted), wanted.Bold, width, caption};
  if (const auto at = kept.constFind(key); at != kept.constEnd()) return *at;
  if (kept.size() >= 512) kept.clear();
  const std::u32string text(caption.toStdU32String());
  return kept.insert(key, FittedQFont(FitCaption(text, wanted, width, InstalledFaceMeasure()), wanted.Bold, caption))
      .value();
}

}  // namespace wg::qt
