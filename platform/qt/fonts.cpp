// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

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

// Fonts are set in whole pixels.
int WholePixels(const FontSpec& font) { return static_cast<int>(font.Px + 0.5f); }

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

QFont ToQFont(const FontSpec& wanted) {
  QFont font(InstalledFace());
  font.setPixelSize(WholePixels(wanted));
  font.setBold(wanted.Bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  // Whole-pixel advances, as the layout's face has: with them the blanks of
  // the time axis space its numbers exactly 100 pixels apart.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont CaptionFont(const FontSpec& wanted, const QString& caption) {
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

qreal Rounded(qreal v) { return std::floor(v + 0.5); }

// The caption's glyphs as the face gives them at its own size, unhinted, in
// pixels per pixel of that size: what a guess at a narrower font's width
// starts from without loading the font.
std::vector<qreal> DesignAdvances(const QFont& natural, const QString& caption) {
  std::vector<qreal> advances;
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

// Where a face rounds each glyph's advance at the narrower width, and where
// its hinting first rounds the narrower size to whole pixels: the widest
// stretch from `widest` down to the least at which the caption would fit
// `width` at `size`, by each of the two guesses.
std::vector<int> GuessedStretches(const std::vector<qreal>& design, int size, int widest, qreal width) {
  const auto guess = [&](bool wholePixels) {
    for (int stretch = widest; stretch >= LeastStretch; --stretch) {
      const qreal across = size * stretch / 100.0;
      qreal wide = 0;
      for (const qreal d : design) wide += Rounded(d * (wholePixels ? Rounded(across) : across));
      if (wide <= width) return stretch;
    }
    return LeastStretch - 1;
  };
  std::vector<int> guesses{guess(false), guess(true)};
  std::sort(guesses.rbegin(), guesses.rend());
  guesses.erase(std::unique(guesses.begin(), guesses.end()), guesses.end());
  return guesses;
}

// The widest stretch from `widest` down to the least at which the caption
// fits `width` in `font` (a narrower stretch never draws wider), if any.
// Each stretch tried loads a font of its own, which start-up pays for: the
// guesses are tried first, and only a wrong guess leads to halving.
std::optional<int> WidestStretch(QFont& font, const QString& caption, qreal width, int widest,
                                 const std::vector<int>& guesses) {
  std::map<int, bool> tried;
  const auto fits = [&](int stretch) {
    const auto at = tried.find(stretch);
    if (at != tried.end()) return at->second;
    font.setStretch(stretch);
    return tried[stretch] = Advance(font, caption) <= width;
  };
  int tooWide = widest + 1;  // the narrowest stretch known not to fit
  for (const int guess : guesses) {
    if (guess < LeastStretch || guess >= tooWide) continue;
    if (!fits(guess)) {
      tooWide = guess;
      continue;
    }
    int stretch = guess;
    while (stretch + 1 < tooWide && fits(stretch + 1)) ++stretch;
    return stretch;
  }
  if (tooWide - 1 < LeastStretch || !fits(LeastStretch)) return std::nullopt;
  // LeastStretch fits and tooWide does not.
  int low = LeastStretch, high = tooWide - 1;
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

QFont Fit(const QFont& natural, const QString& caption, qreal width) {
  if (Advance(natural, caption) <= width) return natural;
  const int px = natural.pixelSize();
  const int least = static_cast<int>(std::ceil(px * LeastSize - 1e-9));
  const std::vector<qreal> design = DesignAdvances(natural, caption);
  QFont font = natural;
  for (int size = px; size >= least; --size) {
    font.setPixelSize(size);
    // At its own size the face's font is the unstretched one, known not to
    // fit; asked for with its stretch set, Qt would load it once more.
    if (size < px) font.setStretch(QFont::Unstretched);
    const qreal wide = Advance(font, caption);
    // No stretch wider than one above the even share of the room.
    const int widest = std::min(size < px ? 100 : 99, static_cast<int>(std::floor(100 * width / wide)) + 1);
    if (const std::optional<int> stretch =
            WidestStretch(font, caption, width, widest, GuessedStretches(design, size, widest, width))) {
      font.setStretch(*stretch);
      return font;
    }
  }
  // Wider than the box even so: as narrow as a class still reads.
  font.setPixelSize(least);
  font.setStretch(LeastStretch);
  return font;
}

}  // namespace

QFont FittedFont(const FontSpec& wanted, const QString& caption, qreal width) {
  static QHash<CaptionKey, QFont> kept;
  const CaptionKey key{WholePixels(wanted), wanted.Bold, width, caption};
  if (const auto at = kept.constFind(key); at != kept.constEnd()) return *at;
  if (kept.size() >= 512) kept.clear();
  return kept.insert(key, Fit(CaptionFont(wanted, caption), caption, width)).value();
}

}  // namespace wg::qt
