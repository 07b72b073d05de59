// SPDX-License-Identifier: GPL-3.0-or-later
// The board painted with one set of Japanese faces at a time, as on machines
// with only those font packages installed.
#include <gtest/gtest.h>

#include "tests/qt/facesetup.h"
#include "tests/qt/imagecompare.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/problemfile.h"
#include "model/schedule.h"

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

// Every problem's texts in their rooms, whatever the face: the longest title
// and names the format takes, roads from 1 m to 100 km, time axes from 1 to
// 300 minutes. Each text stays inside its room and is drawn at a size that
// still reads.
TEST(FaceSetups, EveryProblemsTextsFitTheirRooms) {
  const struct {
    const char* why;
    double metres, minutes;
    double walkP, walkQ;  // metres a minute; each walks the whole road
  } rows[] = {
      {"1 m in 1 minute", 1, 1, 1, 2},
      {"2.5 m in 2 minutes: numbers below 1", 2.5, 2, 1.25, 2.5},
      {"the lesson's axes", 3200, 60, 64, 80},
      {"12 km in 300 minutes", 12000, 300, 40, 60},
      {"100 km in 300 minutes", 100000, 300, 400, 500},
  };
  // As long as a title and a name may be, each character as wide as a kanji.
  const std::string title = "遠くの町まで歩いて行く";
  const std::string names[] = {"山田太", "佐々木"};
  // The faces themselves, without the stale caches of the test above.
  const char* const faces[] = {"mona", "ipa", "takao", "vl", "noto", "droid"};
  QTemporaryDir folder;
  for (const auto& row : rows) {
    const std::string text = "title = \"" + title + "\"\n[road]\nnear = \"家\"\nfar = \"町\"\nmetres = " +
                             std::to_string(row.metres) + "\n[time]\nminutes = " + std::to_string(row.minutes) +
                             "\n[[walker]]\nname = \"" + names[0] + "\"\nlegs = [{ walk = " + std::to_string(row.walkP) +
                             ", metres = " + std::to_string(row.metres) + " }]\n[[walker]]\nname = \"" + names[1] +
                             "\"\nlegs = [{ walk = " + std::to_string(row.walkQ) + ", metres = " +
                             std::to_string(row.metres) + " }]\n";
    const model::ProblemRead read = model::ParseProblem(text, "row.toml");
    ASSERT_TRUE(read.Read.has_value()) << read.Fault;
    const model::Schedule s(*read.Read);
    const QString file = folder.filePath(QString("%1.toml").arg(row.metres));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.c_str());
    out.close();

    for (const char* face : faces) {
      SCOPED_TRACE(std::string(row.why) + ", " + face);
      QString why;
      const QImage shot = test::ShotWithFaces(face, "initial", &why, file);
      ASSERT_FALSE(shot.isNull()) << why.toStdString();

      // The title's white ink inside its room, left of the clock, and as
      // tall as four fifths of its size leave it.
      int strays = 0;
      int firstRow = -1, lastRow = -1;
      for (int y = 0; y < 56; ++y) {
        for (int x = 0; x < 288; ++x) {
          const QRgb c = shot.pixel(x, y);
          const bool white = qRed(c) > 0xF0 && qGreen(c) > 0xF0 && qBlue(c) > 0xF0;
          if (white && !QRect(8, 8, 272, 35).contains(x, y)) ++strays;
          if (white && firstRow < 0) firstRow = y;
          if (white) lastRow = y;
        }
      }
      EXPECT_EQ(strays, 0) << "white pixels of the title outside its room";
      EXPECT_GE(lastRow - firstRow + 1, 22) << "the title drawn too small to read";

      // The names on their tags: P's short of Q's, Q's short of the canvas.
      const QRect tags[] = {{136, 648, 64, 19}, {200, 648, 80, 19}};
      EXPECT_GT(InkEnd(shot, tags[0]), 136 + 30) << "P's tag";
      EXPECT_LE(InkEnd(shot, tags[0]), 196) << "P's tag";
      EXPECT_GT(InkEnd(shot, tags[1]), 200 + 30) << "Q's tag";
      EXPECT_LE(InkEnd(shot, tags[1]), 260) << "Q's tag";

      // The run buttons' names on one line, inside the face.
      for (const QRect& face : {QRect(16, 304, 81, 41), QRect(16, 360, 97, 41), QRect(24, 472, 81, 41),
                                QRect(16, 528, 97, 41)}) {
        const QRect inside = face.adjusted(3, 3, -3, -3);
        const auto rows = InkRows(shot, inside);
        EXPECT_GT(rows.second - rows.first, 6) << "no caption drawn";
        EXPECT_LE(rows.second - rows.first, 20) << "on more than one line";
        const auto groups = InkGroups(shot, inside, 1000);
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_GE(groups[0].first, inside.left() + 1);
        EXPECT_LE(groups[0].second, inside.right());
      }

      // Each distance number drawn, its ink a bare column short of the axis
      // (canvas x 68), where a fitted face's ink may stand a pixel past its
      // room.
      const int distances = static_cast<int>(std::floor(row.metres / s.DistanceStep() + 1e-9));
      for (int k = 1; k <= distances; ++k) {
        const int top = static_cast<int>(model::TraceY(s.MetreTop(k * s.DistanceStep())) - 13);
        const QRect band(CanvasX, CanvasY + top, 67, 27);
        const auto rows = InkRows(shot, band);
        EXPECT_GE(rows.second - rows.first, 14) << "distance number " << k;
        EXPECT_LE(InkEnd(shot, band), CanvasX + 67) << "distance number " << k;
      }

      // The time numbers each on its line, tall enough, short of "(分)",
      // which stands whole.
      const QRect axis(CanvasX + 72, CanvasY + 510, 612 + 3, 28);
      const auto numbers = InkGroups(shot, axis, 8);
      const int times = static_cast<int>(std::floor(row.minutes / s.TimeStep() + 1e-9));
      ASSERT_EQ(static_cast<int>(numbers.size()), times) << "the time numbers run together or apart";
      for (int k = 1; k <= times; ++k) {
        const double middle = (numbers[k - 1].first + numbers[k - 1].second) / 2.0;
        EXPECT_NEAR(middle, CanvasX + s.MinuteX(k * s.TimeStep()), 5) << "time number " << k;
      }
      EXPECT_GE(InkRows(shot, axis).second - InkRows(shot, axis).first, 16);
      EXPECT_LE(numbers.back().second, CanvasX + 685);
      const auto unit = InkGroups(shot, QRect(CanvasX + 685, CanvasY + 512, 40, 24), 1000);
      ASSERT_EQ(unit.size(), 1u) << "(分)";
      EXPECT_GE(unit[0].first, numbers.back().second + 2) << "the last number runs into (分)";
    }
  }
}

}  // namespace
}  // namespace wg
