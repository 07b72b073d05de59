// SPDX-License-Identifier: GPL-3.0-or-later
// What holds where Mona, made to the layout's widths, is the face: run in a
// face setup of Mona alone (scripts/withfaces.sh mona), so that it runs on
// any machine where fonts-mona is installed, whatever other faces it has.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <cstdio>

#include "platform/services/layoutwidths.h"
#include "tests/qt/qtfixture.h"

namespace wg {
namespace {

using test::QtProgram;

class Mona : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::App(); }
  void SetUp() override {
    const QString face = QFontInfo(qt::ToQFont({16, false})).family();
    if (face != "Mona") GTEST_SKIP() << "skipped: the face here is " << face.toStdString() << ", not Mona";
  }
};

// A caption that the face shows whole is drawn in it alone; one with a
// character the face lacks keeps Qt's fallback faces, which can show it.
TEST_F(Mona, CaptionFontFallsBackOnlyWhereTheFaceLacksACharacter) {
  const struct {
    const char* caption;
    bool alone;
  } rows[] = {{"学校からＡ湖まで", true}, {"Ｐさん・Ｑさん", true}, {"10        20", true}, {"", true},
              {"時間 \U0001F600", false}};
  for (const auto& r : rows) {
    const QFont font = qt::CaptionFont({19, true}, QString::fromUtf8(r.caption));
    EXPECT_EQ((font.styleStrategy() & QFont::NoFontMerging) != 0, r.alone) << r.caption;
    EXPECT_EQ(font.family(), qt::ToQFont({19, true}).family()) << r.caption;
    EXPECT_EQ(font.pixelSize(), 19) << r.caption;
    EXPECT_TRUE(font.bold()) << r.caption;
  }
}

// The layout's widths are Mona's own, character by character; where one
// differs, the row Mona gives is printed to put in its place.
TEST_F(Mona, TheLayoutWidthsAreMonas) {
  std::u32string characters;
  for (char32_t c = 0x20; c < 0x7F; ++c) characters += c;
  characters += LayoutCharacters();
  for (const FontStyle& size : LayoutSizes()) {
    const QFontMetricsF metrics(qt::CaptionFont(size, "A"));
    QString found;
    int differing = 0;
    for (const char32_t c : characters) {
      const qreal mona = metrics.horizontalAdvance(QString::fromUcs4(&c, 1));
      found += QString::number(mona) + ", ";
      if (LayoutAdvance(c, size) != float(mona)) ++differing;
    }
    EXPECT_EQ(differing, 0) << size.Px << (size.Bold ? " px bold" : " px") << ", Mona: " << found.toStdString();
  }
}

// With Mona the time axis's blanks space its numbers 100 pixels apart, and
// no caption of the window needs fitting: it is drawn as the face gives it.
TEST_F(Mona, TheBlanksSpaceTheTimeNumbersAndNoCaptionIsFitted) {
  QtProgram p;
  const QFontMetricsF metrics(qt::ToQFont(p.form.Label13.Font()));
  EXPECT_EQ(metrics.horizontalAdvance("10        "), 100);
  EXPECT_EQ(metrics.horizontalAdvance("20"), metrics.horizontalAdvance("10"));
  for (const Element* e : p.form.Elements()) {
    if (e->Kind() != ElementKind::Label) continue;
    const auto& l = static_cast<const Label&>(*e);
    const QString caption = QString::fromStdString(l.Caption());
    EXPECT_EQ(qt::FittedFont(l.Font(), caption, l.Width()), qt::CaptionFont(l.Font(), caption)) << l.FullName();
    EXPECT_EQ(QFontMetricsF(qt::CaptionFont(l.Font(), caption)).horizontalAdvance(caption), l.Width()) << l.FullName();
  }
}

}  // namespace
}  // namespace wg
