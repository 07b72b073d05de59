// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/captionfit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/services/captionlayout.h"

namespace wg {

void PrintTo(const FittedSize& f, std::ostream* out) { *out << f.Px << " px at " << f.Stretch << " %" << (f.Fits ? "" : ", too wide"); }
void PrintTo(const CaptionPiece& p, std::ostream* out) {
  *out << "[" << p.From << "+" << p.Length << " at " << p.Left << ", ";
  PrintTo(p.Font, out);
  *out << "]";
}

namespace {

// A face whose every character is `em` pixels of size wide (ASCII half of
// that), each advance rounded to whole pixels at the width asked, as a
// fully hinted face has them. It counts what it is asked.
class FakeFace final : public FaceMeasure {
 public:
  explicit FakeFace(double em = 1, bool guesses = false) : em(em), guesses(guesses) {}
  double Width(std::u32string_view text, int px, bool, int stretch) const override {
    ++asked;
    double width = 0;
    for (const char32_t c : text) width += std::round(Share(c) * px * stretch / 100.0);
    return width;
  }
  std::vector<double> DesignAdvances(std::u32string_view text, int, bool) const override {
    std::vector<double> design;
    if (guesses) {
      for (const char32_t c : text) design.push_back(Share(c));
    }
    return design;
  }
  mutable int asked = 0;

 private:
  double Share(char32_t c) const { return c < 0x80 ? em / 2 : em; }
  double em;
  bool guesses;
};

// Narrower first, then smaller, never below four fifths of either; a
// caption that fits keeps the face's own size and width.
TEST(CaptionFit, NarrowerThenSmallerNeverBelowFourFifths) {
  const struct {
    const char* why;
    std::u32string caption;
    float px;
    double room;
    FittedSize want;
  } rows[] = {
      {"fits as it is", U"学校", 20, 40, {20, 100, true}},
      {"a pixel too wide: a little narrower", U"学校", 20, 39, {20, 97, true}},
      {"as narrow as it goes at its own size", U"学校", 20, 32, {20, 81, true}},
      {"narrower than that: a pixel smaller", U"学校", 20, 31, {19, 81, true}},
      {"the least size and width", U"学校", 20, 26, {16, 82, true}},
      {"below the least: the least, and it does not fit", U"学校", 20, 25, {16, 80, false}},
      {"half-width digits", U"300", 28, 42, {28, 100, true}},
      {"digits a third too wide", U"300", 28, 30, {24, 84, true}},
      {"a fractional size is set in whole pixels", U"学", 19.5f, 20, {20, 100, true}},
      {"no room at all", U"学", 20, 0, {16, 80, false}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    const FakeFace face;
    const FittedSize got = FitCaption(row.caption, {row.px, false}, row.room, face);
    EXPECT_EQ(got, row.want) << got.Px << " px at " << got.Stretch << " %";
    // Whatever it says fits does fit.
    if (got.Fits) {
      EXPECT_LE(face.Width(row.caption, got.Px, false, got.Stretch), row.room);
    }
  }
}

// A face that gives its design advances lets the rule try its guesses
// first: the same answer, found with fewer widths measured.
TEST(CaptionFit, GuessesFindTheSameFontWithFewerMeasures) {
  const std::u32string caption = U"Ｐさん・Ｑさん";
  int blindAsked = 0;
  int guessingAsked = 0;
  for (const double room : {105.0, 100.0, 95.0, 89.0, 80.0, 70.0, 60.0}) {
    SCOPED_TRACE(room);
    const FakeFace blind(1, false);
    const FakeFace guessing(1, true);
    EXPECT_EQ(FitCaption(caption, {16, false}, room, guessing), FitCaption(caption, {16, false}, room, blind));
    EXPECT_LE(guessing.asked, blind.asked);
    blindAsked += blind.asked;
    guessingAsked += guessing.asked;
  }
  EXPECT_LT(guessingAsked, blindAsked);
}

// A label's caption: known characters take the layout's widths, others the
// face's; runs of blanks split it into pieces centred where the layout puts
// them, the last kept inside the room.
TEST(CaptionLayout, WidthsAndPiecesFollowTheLayout) {
  const FakeFace narrow(0.9);
  // "Ｑさん" at 19 bold: 16 + 15 + 19 in the layout's face, whatever the face.
  EXPECT_EQ(LayoutWidth(U"Ｑさん", {19, true}, narrow), 50);
  // A character the layout's table lacks takes the face's width.
  EXPECT_EQ(LayoutWidth(U"Ｑ鬱", {19, true}, narrow), 16 + 17);

  // The numbers 28 pixels wide in the layout's face, 26 in the narrow one;
  // the blanks 9 wide in the layout's.
  const std::u32string axis = U"10        20";
  const struct {
    const char* why;
    std::u32string caption;
    FontStyle font;
    double room;
    std::vector<CaptionPiece> want;
  } rows[] = {
      {"no runs of blanks: one piece at the left", U"Ｑさん", {19, true}, 51, {{0, 3, 0, {19, 100, true}}}},
      {"too wide for its room: one piece, fitted", U"Ｑさん", {19, true}, 40, {{0, 3, 0, {18, 83, true}}}},
      {"runs of blanks: each number centred in its place", axis, {28, false}, 128,
       {{0, 2, 14 - 13, {28, 100, true}}, {10, 2, 114 - 13, {28, 100, true}}}},
      {"the room ends short of the last number: fitted, still centred", axis, {28, false}, 124,
       {{0, 2, 14 - 13, {28, 100, true}}, {10, 2, 114 - 10, {27, 84, true}}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(LayCaption(row.caption, row.font, row.room, narrow), row.want);
  }
}

TEST(CaptionLayout, ReadsAndWritesUtf8) {
  EXPECT_EQ(Utf32("Ｑさん (m)"), U"Ｑさん (m)");
  EXPECT_EQ(Utf32("\xE3\x81"), U"\uFFFD\uFFFD");  // cut short
  for (const std::u32string text : {U"Ｑさん (m)", U"é", U"\U0001F600"}) EXPECT_EQ(Utf32(Utf8(text)), text);
}

}  // namespace
}  // namespace wg
