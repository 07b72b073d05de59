// SPDX-License-Identifier: GPL-3.0-or-later
// The board painted with one set of Japanese faces at a time, as on machines
// with only those font packages installed.
#include <gtest/gtest.h>

#include "tests/qt/facesetup.h"
#include "tests/qt/imagecompare.h"

#include <utility>
#include <vector>

namespace wg {
namespace {

// A file that fontconfig's cache calls by one face while it holds another is
// the face it holds: the board is painted as where that file was never
// misnamed.
TEST(FaceSetups, AStaleCacheEntryIsTheFaceItsFileHolds) {
  const struct {
    const char* faces;
    const char* same;
  } rows[] = {
      {"stale-mona-ipa,mona", "mona"},   // a real Mona beside a link the cache calls Mona
      {"stale-mona-ipa,ipa", "ipa"},     // no real Mona: the IPA faces
      {"stale-ipa-takao,takao", "takao"},  // a link the cache calls IPA Gothic, holding Takao
      {"stale-ipa-takao", "takao"},        // the same, Takao's folder not listed
  };
  for (const auto& row : rows) {
    for (const char* state : {"initial", "graph"}) {
      SCOPED_TRACE(std::string(row.faces) + " against " + row.same + ", " + state);
      QString why;
      const QImage stale = test::ShotWithFaces(row.faces, state, &why);
      ASSERT_FALSE(stale.isNull()) << why.toStdString();
      const QImage fresh = test::ShotWithFaces(row.same, state, &why);
      ASSERT_FALSE(fresh.isNull()) << why.toStdString();
      EXPECT_EQ(test::DifferingPixels(stale, fresh), 0);
    }
  }
}

}  // namespace
}  // namespace wg

namespace wg {
namespace {

// Dark enough to be a caption's ink: black or the grey of a disabled one,
// antialiased edges included, but neither the window's green nor the grid.
bool Ink(QRgb c) { return qGray(c) < 160; }

// The columns of `shot` in `box` that hold ink, as a flag per column.
std::vector<bool> InkColumns(const QImage& shot, const QRect& box) {
  std::vector<bool> columns(box.width(), false);
  for (int x = box.left(); x <= box.right(); ++x) {
    for (int y = box.top(); y <= box.bottom() && !columns[x - box.left()]; ++y) columns[x - box.left()] = Ink(shot.pixel(x, y));
  }
  return columns;
}

// The window x just past the last ink in `box`, or `box.left()` where none.
int InkEnd(const QImage& shot, const QRect& box) {
  const std::vector<bool> columns = InkColumns(shot, box);
  for (int i = int(columns.size()) - 1; i >= 0; --i) {
    if (columns[i]) return box.left() + i + 1;
  }
  return box.left();
}

// The runs of ink along `box`, split where at least `gap` columns are bare.
std::vector<std::pair<int, int>> InkGroups(const QImage& shot, const QRect& box, int gap) {
  std::vector<std::pair<int, int>> groups;
  const std::vector<bool> columns = InkColumns(shot, box);
  int bare = gap;
  for (int i = 0; i < int(columns.size()); ++i) {
    if (!columns[i]) {
      ++bare;
      continue;
    }
    const int x = box.left() + i;
    if (bare >= gap || groups.empty()) {
      groups.push_back({x, x + 1});
    } else {
      groups.back().second = x + 1;
    }
    bare = 0;
  }
  return groups;
}

// The rows of `box` that hold ink: first and one past the last.
std::pair<int, int> InkRows(const QImage& shot, const QRect& box) {
  int first = -1, last = -1;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (!Ink(shot.pixel(x, y))) continue;
      if (first < 0) first = y;
      last = y;
      break;
    }
  }
  return {first, last + 1};
}

// Canvas pixels to window pixels.
constexpr int CanvasX = 282, CanvasY = 98;

const char* const EveryFace[] = {"mona", "ipa", "takao", "vl", "noto", "droid", "stale-mona-ipa", "stale-mona-ipa,ipa"};

// Whatever the face, each caption stays in the box the layout gives it.
TEST(FaceSetups, EveryCaptionStaysInItsBox) {
  for (const char* faces : EveryFace) {
    SCOPED_TRACE(faces);
    QString why;
    const QImage shot = test::ShotWithFaces(faces, "initial", &why);
    ASSERT_FALSE(shot.isNull()) << why.toStdString();

    // The toggles' names end 4 pixels before their boxes.
    const struct {
      const char* caption;
      int left, top, box;
    } named[] = {{"グ　ラ　フ", 310, 64, 392}, {"位　　 置", 425, 64, 504}, {"２人の差", 536, 40, 616},
                 {"値 (gap)", 586, 64, 616},   {"時　　間", 664, 40, 736}, {"値 (time)", 710, 64, 736}};
    for (const auto& n : named) {
      const QRect band(n.left - 6, n.top, n.box - n.left + 6, 19);
      EXPECT_GT(InkEnd(shot, band), n.left + 8) << n.caption << ": no caption drawn";
      EXPECT_LE(InkEnd(shot, band), n.box - 4) << n.caption;
    }

    // The distance numbers end 3 pixels before the axis (canvas x 68).
    for (int k = 0; k < 4; ++k) {
      const QRect band(CanvasX, CanvasY + 391 - 100 * k, 67, 27);
      EXPECT_LE(InkEnd(shot, band), CanvasX + 65) << "distance number " << 800 * (k + 1);
    }

    // The time numbers stand each on its grid line, "60" 3 pixels before "(分)".
    const QRect axis(CanvasX + 100, CanvasY + 510, 586, 28);
    const auto numbers = InkGroups(shot, axis, 8);
    ASSERT_EQ(numbers.size(), 6u) << "the time numbers run together or apart";
    for (int k = 0; k < 6; ++k) {
      const double middle = (numbers[k].first + numbers[k].second) / 2.0;
      EXPECT_NEAR(middle, CanvasX + 170 + 100 * k, 4) << "time number " << 10 * (k + 1);
    }
    EXPECT_LE(numbers.back().second, CanvasX + 684);

    // The buttons' captions on one line, inside the face.
    const struct {
      const char* caption;
      QRect face;
    } buttons[] = {{"初期画面", {16, 64, 89, 33}},    {"グラフ表示", {16, 216, 97, 33}}, {"Ｐさん", {24, 304, 81, 41}},
                   {"Ｐさん・Ｑさん", {16, 360, 97, 41}}, {"Ｐさん", {24, 472, 81, 41}},     {"Ｐさん・Ｑさん", {16, 528, 97, 41}},
                   {"次", {64, 584, 41, 41}},          {"終了", {928, 8, 81, 33}}};
    for (const auto& b : buttons) {
      const QRect inside = b.face.adjusted(3, 3, -3, -3);
      const auto rows = InkRows(shot, inside);
      EXPECT_GT(rows.second - rows.first, 6) << b.caption << ": no caption drawn";
      EXPECT_LE(rows.second - rows.first, 20) << b.caption << ": on more than one line";
      const auto groups = InkGroups(shot, inside, 1000);
      ASSERT_EQ(groups.size(), 1u) << b.caption;
      EXPECT_GE(groups[0].first, inside.left() + 1) << b.caption;
      EXPECT_LE(groups[0].second, inside.right()) << b.caption;
    }

    // Every pen's caption whole: it ends before its option's last column.
    for (const int top : {8, 24}) {
      for (const int left : {112, 152, 192, 232, 272, 312}) {
        const int width = left == 312 ? 65 : 41;
        const QRect option(CanvasX + left, CanvasY + top, width, 17);
        EXPECT_LE(InkEnd(shot, option), option.right() - 1) << "pen at " << left << ", " << top;
      }
    }

    // The title's white text inside its green box (8, 8, 254 × 35).
    int strays = 0;
    for (int y = 0; y < 56; ++y) {
      for (int x = 0; x < 288; ++x) {
        const QRgb c = shot.pixel(x, y);
        const bool white = qRed(c) > 0xF0 && qGreen(c) > 0xF0 && qBlue(c) > 0xF0;
        if (white && !QRect(8, 8, 254, 35).contains(x, y)) ++strays;
      }
    }
    EXPECT_EQ(strays, 0) << "white pixels of the title outside its box";
  }
}

}  // namespace
}  // namespace wg
