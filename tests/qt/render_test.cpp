// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "platform/qt/views/canvasview.h"
#include "tests/qt/qtfixture.h"

namespace wg {
namespace {

using test::QtProgram;

// Checks the window's real pixels, control sizes and caption fonts, and how the event loop ends.
// Tests that need the window build their own QtProgram, so no form state passes between them; the
// two font-fitting tests call the qt functions directly. A typical path sets a model property,
// lets events run, grabs the window with Shot and compares single pixels, with canvas points
// shifted into window pixels by OnCanvas. FirstThatFits is a slow, exhaustive reference against
// which the fitted fonts are compared.
class Rendered : public ::testing::Test {
 protected:
  // Runs once before the suite's first test: widgets and font queries need the QApplication to
  // exist, and App also installs the fonts.
  static void SetUpTestSuite() { test::App(); }
};

// QColor built from a QRgb ignores alpha, so 0xC0FFC0 and 0xFFC0FFC0 both give "#c0ffc0", and a
// failed comparison prints a readable colour.
std::string Hex(QRgb c) { return QColor(c).name().toStdString(); }

// The face found is a Japanese one, whichever the machine has.
TEST_F(Rendered, FindsAJapaneseFace) {
  // QFontInfo describes the font actually matched, where the QFont would only repeat what was
  // requested.
  const QFontInfo info(qt::ToQFont({16, false}));
  const QString family = info.family();
  EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese)) << family.toStdString();
  EXPECT_TRUE(info.exactMatch() || QFontDatabase::hasFamily(family)) << family.toStdString();
}

// x and y are window pixels and colour is 0xRRGGBB without alpha. Canvas items are written as 282
// + x, 98 + y, the same offset OnCanvas adds.
struct Probe {
  const char* what;
  int x, y;
  QRgb colour;
};

// Pixels that a wrong position, colour or stacking would change.
TEST_F(Rendered, InitialScreenPixels) {
  QtProgram p;
  const QImage shot = p.Shot();
  // The probes are absolute positions, so with any other size the test stops here.
  ASSERT_EQ(shot.size(), QSize(1024, 687));
  const Probe probes[] = {
      {"window background", 600, 10, 0xC0FFC0},
      {"P's marker fill", 169, 616, 0xFFFF00},
      {"Q's marker fill", 225, 616, 0xFFC0C0},
      {"P's marker over the start line", 169, 602, 0xFFFF00},
      {"Q's marker over the start line", 225, 602, 0xFFC0C0},
      {"start line left of P", 140, 600, 0xFF0000},
      {"start line between the markers", 197, 600, 0xFF0000},
      {"the road", 150, 400, 0xE0E0E0},
      {"the road right of the centre line", 230, 300, 0xE0E0E0},
      {"left of the road", 130, 400, 0xC0FFC0},
      {"the reset button's face", 22, 90, 0x80FF80},
      {"the instant graph button's face", 22, 242, 0xC0FFFF},
      {"automatic P button's face", 30, 336, 0xFFFF80},
      {"the exit button's face", 934, 36, 0xC0C0FF},
      {"P's parked first-leg line", 282 + 436, 98 + 16, 0x000000},
      {"Q's parked line", 282 + 468, 98 + 16, 0xFF0000},
      {"parked time cursor", 282 + 532, 98 + 32, 0x00C000},
      {"parked gap bar", 282 + 500, 98 + 32, 0x0000FF},
      {"P's parked window guide", 444, 88, 0x808000},
      {"Q's parked window guide", 478, 88, 0xFF8000},
      {"a vertical grid line", 282 + 120, 98 + 300, 0xC0C0C0},
      {"a horizontal grid line", 282 + 400, 98 + 254, 0xC0C0C0},
      {"the distance axis, 4 wide", 282 + 69, 98 + 300, 0xC0C0C0},
      {"the distance axis, 4 wide", 282 + 71, 98 + 300, 0xC0C0C0},
      {"beside the distance axis", 282 + 73, 98 + 300, 0xFFFFFF},
      {"the canvas, first client pixel", 282, 98 + 300, 0xFFFFFF},
  };
  for (const Probe& probe : probes) {
    EXPECT_EQ(Hex(shot.pixel(probe.x, probe.y)), Hex(0xFF000000 | probe.colour))
        << probe.what << " at " << probe.x << "," << probe.y;
  }
  // The border of the canvas lies outside its client area.
  EXPECT_NE(Hex(shot.pixel(280, 98 + 300)), Hex(0xFFFFFFFF));
  // Two pixels left of the first client pixel, 282: neither the canvas white nor the window green
  // may show here.
  EXPECT_NE(Hex(shot.pixel(280, 98 + 300)), Hex(0xFFC0FFC0));
}

TEST_F(Rendered, CentreLineIsDashed) {
  QtProgram p;
  const QImage shot = p.Shot();
  int black = 0;
  int road = 0;
  // Counts 380 rows of one column, so the test does not depend on where a dash begins. A solid
  // line would leave no road pixels and a missing one no black; blended edge pixels count for
  // neither.
  for (int y = 210; y < 590; ++y) {
    const QRgb c = shot.pixel(192, y) & 0xFFFFFF;
    black += c == 0x000000 ? 1 : 0;
    road += c == 0xE0E0E0 ? 1 : 0;
  }
  EXPECT_GT(black, 100);
  EXPECT_GT(road, 100);
}

TEST_F(Rendered, MarkerCirclesAreCentredInTheirBoxes) {
  QtProgram p;
  const QImage shot = p.Shot();
  // P's circle spans x 152.5 to 185.5 at its middle row, below the road.
  EXPECT_EQ(shot.pixel(150, 616) & 0xFFFFFF, 0xC0FFC0u);
  // 155 and 183 lie just inside the circle, 150 and 188 just outside. Both pairs are symmetric
  // about x 169, so a shift of a few pixels either way fails one of the checks.
  EXPECT_EQ(shot.pixel(155, 616) & 0xFFFFFF, 0xFFFF00u);
  EXPECT_EQ(shot.pixel(183, 616) & 0xFFFFFF, 0xFFFF00u);
  EXPECT_EQ(shot.pixel(188, 616) & 0xFFFFFF, 0xC0FFC0u);
  // Below the road the window shows through between y 633 and the name tags.
  EXPECT_EQ(shot.pixel(169, 640) & 0xFFFFFF, 0xC0FFC0u);
}

TEST_F(Rendered, DrawingLayerLiesBeneathTheGrid) {
  QtProgram p;
  p.form.gamen.SetDrawWidth(6);
  // The stroke runs from x 100 to 140 across the vertical grid line at 120. At 120 the grid's grey
  // must win, while at 130, clear of the grid, the red shows.
  p.form.gamen.DrawLine(100, 300, 140, 300, 0xFF0000);
  QApplication::processEvents();
  const QImage shot = p.Shot();
  EXPECT_EQ(shot.pixel(QtProgram::OnCanvas(120, 300)) & 0xFFFFFF, 0xC0C0C0u);
  EXPECT_EQ(shot.pixel(QtProgram::OnCanvas(130, 300)) & 0xFFFFFF, 0xFF0000u);
  // Wiping removes the stroke but must leave the grid, hence white at 130 and still grey at 120.
  p.form.gamen.Wipe();
  QApplication::processEvents();
  const QImage wiped = p.Shot();
  EXPECT_EQ(wiped.pixel(QtProgram::OnCanvas(130, 300)) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(wiped.pixel(QtProgram::OnCanvas(120, 300)) & 0xFFFFFF, 0xC0C0C0u);
}

TEST_F(Rendered, ModelChangesReachTheScreen) {
  QtProgram p;
  // With its top at 300 the marker is probed 16 lower, at 316. Its old place at 616 must show the
  // window colour again, which proves the vacated area is repainted.
  p.form.Shape1[0].SetTop(300);
  p.form.Command6.SetEnabled(true);
  p.form.Text1.SetText(" 12.5");
  QApplication::processEvents();
  const QImage shot = p.Shot();
  EXPECT_EQ(shot.pixel(169, 316) & 0xFFFFFF, 0xFFFF00u);
  EXPECT_EQ(shot.pixel(169, 616) & 0xFFFFFF, 0xC0FFC0u);
  auto* next = qobject_cast<QPushButton*>(p.view->WidgetOf(p.form.Command6));
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->isEnabled());
}

TEST_F(Rendered, LabelsSizeThemselvesToTheirCaptions) {
  QtProgram p;
  Label& l = p.form.Label13;
  // Taken before the caption changes, as the width follows the caption at once. The left edge must
  // stay at 155 while the width shrinks.
  const float wide = l.Width();
  l.SetCaption("10");
  EXPECT_LT(l.Width(), wide / 10);
  EXPECT_GT(l.Width(), 0);
  EXPECT_EQ(l.Left(), 155);
}

// One rule fits every caption into its box, whatever the face: the face's
// own font where it fits; else narrower first, then smaller, never below
// four fifths of the size or of the width.
TEST_F(Rendered, ACaptionIsFittedNarrowerThenSmaller) {
  const FontStyle fontStyle{28, false};
  const QString caption = QString::fromUtf8("Ｐさん・Ｑさん 60");
  const QFont natural = qt::CaptionFont(fontStyle, caption);
  const qreal wide = QFontMetricsF(natural).horizontalAdvance(caption);
  const struct {
    const char* what;
    qreal share;  // of the face's own width
    // same: the natural font comes back; smaller: the pixel size drops below 28; fits: the
    // caption's advance is within the width. At 0.7 a stretch of 80 is not enough, so the size
    // falls to about 24; at 0.3 even 23 px at 80 needs about 0.66 of the natural width.
    bool same, smaller, fits;
  } rows[] = {{"room to spare", 1.2, true, false, true},     {"exactly its width", 1.0, true, false, true},
              {"a little narrower", 0.9, false, false, true}, {"narrower than the stretch allows", 0.7, false, true, true},
              {"far too narrow", 0.3, false, true, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // Rounded down, so the row "exactly its width" holds only while the natural advance is a whole
    // number of pixels.
    const qreal width = std::floor(wide * r.share);
    const QFont fitted = qt::FittedFont(fontStyle, caption, width);
    const qreal advance = QFontMetricsF(fitted).horizontalAdvance(caption);
    EXPECT_EQ(fitted == natural, r.same);
    EXPECT_EQ(fitted.pixelSize() < 28, r.smaller) << fitted.pixelSize();
    EXPECT_GE(fitted.pixelSize(), 23);  // four fifths of 28, whole
    // A stretch of 0 means none was set, which counts as the full 100.
    const int stretch = fitted.stretch() == 0 ? 100 : fitted.stretch();
    EXPECT_GE(stretch, 80);
    EXPECT_EQ(advance <= width, r.fits) << advance << " in " << width;
    if (!r.same && !r.smaller) {
      EXPECT_LT(stretch, 100);
    }
    if (!r.fits) {
      EXPECT_EQ(stretch, 80);
    }
    EXPECT_EQ(fitted.family(), natural.family());
    // Asked again, the same font, kept.
    EXPECT_EQ(qt::FittedFont(fontStyle, caption, width), fitted);
  }
}

// The fitted font is the one found by trying every size from the face's
// own down to four fifths, and at each size every stretch from one above
// the even share of the room down to 80, in that order: the first that
// fits, else the least of both.
QFont FirstThatFits(const QFont& natural, const QString& caption, qreal width) {
  const auto advance = [&](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(caption); };
  if (advance(natural) <= width) return natural;
  const int px = natural.pixelSize();
  // Rounds up so the size never goes below four fifths: 28 gives 22.4, so 23. The tiny subtraction
  // keeps a floating-point error just above a whole number from adding a pixel.
  const int least = static_cast<int>(std::ceil(px * 0.8 - 1e-9));
  QFont font = natural;
  for (int size = px; size >= least; --size) {
    font.setPixelSize(size);
    // The previous size may have left a narrowed stretch, and the share must be measured from the
    // unstretched advance.
    font.setStretch(100);
    const int share = static_cast<int>(std::floor(100 * width / advance(font)));
    // Starts one above the even share because advances need not scale exactly with stretch. With
    // room for 90 of 100 it tries 91 first; with room for 70 it would start at 71, so the loop is
    // skipped and the next size is tried.
    for (int stretch = std::min(100, share + 1); stretch >= 80; --stretch) {
      font.setStretch(stretch);
      if (advance(font) <= width) return font;
    }
  }
  font.setPixelSize(least);
  // Must be set here: where the inner loop was skipped, the stretch is still 100.
  font.setStretch(80);
  return font;
}

TEST_F(Rendered, TheFitIsTheFirstSizeAndStretchThatFits) {
  const char* captions[] = {"Ｐさん・Ｑさん 60", "自動 Ｐさん・Ｑさん", "消しゴム", "グラフ", "(分)", "10"};
  const FontStyle styles[] = {{28, false}, {16, true}, {12, false}, {10, false}};
  for (const char* text : captions) {
    const QString caption = QString::fromUtf8(text);
    for (const FontStyle& fontStyle : styles) {
      const QFont natural = qt::CaptionFont(fontStyle, caption);
      const qreal wide = QFontMetricsF(natural).horizontalAdvance(caption);
      // The shares run from the natural font through narrowing and shrinking to 0.6 and 0.4, which
      // lie below what both limits together can reach, about 0.64 to 0.67 for these sizes.
      for (const qreal share : {1.0, 0.97, 0.93, 0.88, 0.83, 0.78, 0.72, 0.66, 0.6, 0.4}) {
        const qreal width = std::floor(wide * share);
        const QFont want = FirstThatFits(natural, caption, width);
        const QFont got = qt::FittedFont(fontStyle, caption, width);
        const int wantStretch = want.stretch() == 0 ? 100 : want.stretch();
        const int gotStretch = got.stretch() == 0 ? 100 : got.stretch();
        EXPECT_EQ(got.pixelSize(), want.pixelSize()) << text << " " << fontStyle.Px << " in " << width;
        EXPECT_EQ(gotStretch, wantStretch) << text << " " << fontStyle.Px << " in " << width;
      }
    }
  }
}

// The labels take the layout's widths, whatever face draws them.
TEST_F(Rendered, LabelsTakeTheLayoutWidths) {
  QtProgram p;
  const struct {
    const char* name;
    int index;
    float width;
  } rows[] = {{"Label11", -1, 74}, {"Label7", -1, 70}, {"Label8", -1, 70}, {"Label9", -1, 64},
              {"Label3", -1, 64},  {"Label1", -1, 58}, {"Label2", -1, 29}, {"Label12", -1, 19},
              {"Label4", 1, 24},   {"Label4", 2, 26}};
  // Exact comparison works because the widths are small whole numbers, which a float holds
  // exactly.
  for (const auto& r : rows) EXPECT_EQ(p.form.Get<Label>(r.name, r.index).Width(), r.width) << r.name << r.index;
}

// "終了" and the window manager's close request both end the loop with 0.
TEST_F(Rendered, ExitButtonAndCloseEndTheLoopWithZero) {
  for (const bool viaClose : {false, true}) {
    // A fresh program for each way out, since Ending stays true once set.
    QtProgram p;
    // exec blocks, so the exit is queued beforehand and fires inside the loop. Capturing by
    // reference holds because exec returns before p goes out of scope.
    QTimer::singleShot(10, [&] {
      if (viaClose) {
        p.view->close();
      } else {
        qobject_cast<QPushButton*>(p.view->WidgetOf(p.form.end))->click();
      }
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(p.events.Ending());
    EXPECT_FALSE(p.view->isVisible());
  }
}

}  // namespace
}  // namespace wg
