// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPainter>
#include <string>

#include "platform/qt/drawing/drawingsurface.h"
#include "tests/qt/qtfixture.h"

namespace wg {
namespace {

using qt::DrawingSurface;

class Drawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::App(); }
};

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Red = 0xFF0000;
constexpr QRgb Blue = 0x0000FF;
constexpr QRgb Green = 0x00FF00;

// One stroke of a few segments, as the mouse makes it.
void Stroke(DrawingSurface& s, qreal y, qreal from, qreal to, QRgb colour, qreal width) {
  s.BeginStroke();
  for (int i = 0; i < 4; ++i) {
    s.DrawLine(QLineF(from + (to - from) * i / 4, y, from + (to - from) * (i + 1) / 4, y), QColor(colour), width);
  }
  s.EndStroke();
}

// What the drawing shows at a canvas point.
QRgb At(const DrawingSurface& s, int x, int y) {
  if (s.Blank()) return s.Background().rgb() & 0xFFFFFF;
  const QImage& image = s.Image();
  const qreal r = image.devicePixelRatio();
  return image.pixel(QPointF(x * r, y * r).toPoint()) & 0xFFFFFF;
}

DrawingSurface Fresh(qreal ratio = 1) {
  DrawingSurface s;
  s.SetBackground(Qt::white);
  s.Fit({400, 300}, ratio);
  return s;
}

// a: red across y 100; b: blue across y 200; e: the eraser, 15 wide, over
// the middle of a; c: green across y 250; w: the right-button wipe;
// u: Ctrl+Z; r: Ctrl+Shift+Z. Then what shows on a left of the eraser, on
// a under the eraser, on b and on c, and whether the last key did anything.
struct Row {
  const char* keys;
  QRgb onA, underEraser, onB, onC;
  bool lastDidSomething;
};

bool Play(DrawingSurface& s, const std::string& keys) {
  bool did = true;
  for (const char key : keys) {
    switch (key) {
      case 'a': Stroke(s, 100, 50, 150, Red, 3); break;
      case 'b': Stroke(s, 200, 50, 150, Blue, 3); break;
      case 'e': Stroke(s, 100, 90, 110, White, 15); break;
      case 'c': Stroke(s, 250, 50, 150, Green, 6); break;
      case 'w': s.Wipe(Qt::white); break;
      case 'u': did = s.Undo(); break;
      case 'r': did = s.Redo(); break;
    }
  }
  return did;
}

TEST_F(Drawing, UndoAndRedoStepByStep) {
  const Row rows[] = {
      {"a", Red, Red, White, White, true},
      {"au", White, White, White, White, true},
      {"aur", Red, Red, White, White, true},
      {"ab", Red, Red, Blue, White, true},
      {"abu", Red, Red, White, White, true},
      {"abuu", White, White, White, White, true},
      {"abuuu", White, White, White, White, false},
      {"abuurr", Red, Red, Blue, White, true},
      {"abuurrr", Red, Red, Blue, White, false},
      {"ae", Red, White, White, White, true},
      {"aeu", Red, Red, White, White, true},
      {"aeur", Red, White, White, White, true},
      {"abw", White, White, White, White, true},
      {"abwu", Red, Red, Blue, White, true},
      {"abwuu", Red, Red, White, White, true},
      {"abwuur", Red, Red, Blue, White, true},
      {"abwuurr", White, White, White, White, true},
      {"abwc", White, White, White, Green, true},
      {"abwcu", White, White, White, White, true},
      {"abwcuu", Red, Red, Blue, White, true},
      // A new stroke after a step back: nothing left to bring back.
      {"abuc", Red, Red, White, Green, true},
      {"abucr", Red, Red, White, Green, false},
      {"abucuu", White, White, White, White, true},
      // A wipe of a blank drawing is no step.
      {"w", White, White, White, White, true},
      {"wu", White, White, White, White, false},
      {"awwu", Red, Red, White, White, true},
  };
  for (const Row& row : rows) {
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
      DrawingSurface s = Fresh(ratio);
      const bool did = Play(s, row.keys);
      const std::string where = std::string(row.keys) + " at ratio " + std::to_string(ratio);
      EXPECT_EQ(At(s, 70, 100), row.onA) << where;
      EXPECT_EQ(At(s, 100, 100), row.underEraser) << where;
      EXPECT_EQ(At(s, 100, 200), row.onB) << where;
      EXPECT_EQ(At(s, 100, 250), row.onC) << where;
      EXPECT_EQ(did, row.lastDidSomething) << where;
    }
  }
}

// Taking a step back and bringing it back leaves the master exactly as it
// was, pixel for pixel.
TEST_F(Drawing, UndoRedoRestoresTheExactPixels) {
  DrawingSurface s = Fresh();
  Play(s, "ab");
  const QImage drawn = s.Master().copy();
  Play(s, "uu");
  Play(s, "rr");
  EXPECT_EQ(s.Master(), drawn);
  Play(s, "wu");
  EXPECT_EQ(s.Master(), drawn);
}

// Segments with no stroke begun (as a test or the right press while the
// left button is held makes them) form steps of their own.
TEST_F(Drawing, SegmentsOutsideAStrokeAreAStepOfTheirOwn) {
  DrawingSurface s = Fresh();
  s.BeginStroke();
  s.DrawLine(QLineF(50, 100, 150, 100), Qt::red, 3);
  // The right button, the left still held: the wipe ends the stroke, and
  // the left button draws on.
  s.Wipe(Qt::white);
  s.DrawLine(QLineF(50, 200, 150, 200), Qt::blue, 3);
  s.EndStroke();
  EXPECT_EQ(s.History().UndoCount(), 3);
  s.Undo();
  EXPECT_EQ(At(s, 100, 200), White);
  EXPECT_EQ(At(s, 100, 100), White);
  s.Undo();
  EXPECT_EQ(At(s, 100, 100), Red);
  // Ctrl+Z in the middle of a stroke takes back what it drew so far.
  s.BeginStroke();
  s.DrawLine(QLineF(50, 250, 150, 250), Qt::green, 3);
  s.Undo();
  EXPECT_EQ(At(s, 100, 250), White);
  EXPECT_EQ(At(s, 100, 100), Red);
}

// Steps taken and brought back across a change of scale land where they
// were drawn, also when the master itself has become finer.
TEST_F(Drawing, UndoAcrossAChangeOfScale) {
  for (const qreal later : {1.0, 1.572, 3.0}) {
    DrawingSurface s = Fresh(1);
    Play(s, "ab");
    s.Fit({400, 300}, later);
    Play(s, "u");
    EXPECT_EQ(At(s, 100, 200), White) << later;
    EXPECT_EQ(At(s, 100, 100), Red) << later;
    Play(s, "r");
    EXPECT_EQ(At(s, 100, 200), Blue) << later;
    s.Fit({400, 300}, 1);
    Play(s, "uu");
    EXPECT_EQ(At(s, 100, 100), White) << later;
    Play(s, "rr");
    EXPECT_EQ(At(s, 70, 100), Red) << later;
    EXPECT_EQ(At(s, 100, 200), Blue) << later;
  }
}

// The last hundred steps can be taken back; older ones are gone for good.
TEST_F(Drawing, TheHistoryKeepsTheLastHundredSteps) {
  DrawingSurface s = Fresh();
  for (int i = 0; i < 150; ++i) Stroke(s, 2 * i, 10, 390, i < 50 ? Red : Blue, 2);
  EXPECT_EQ(s.History().UndoCount(), qt::DrawingHistory::MaxSteps);
  int undone = 0;
  while (s.Undo()) ++undone;
  EXPECT_EQ(undone, qt::DrawingHistory::MaxSteps);
  EXPECT_EQ(At(s, 100, 2 * 49), Red);
  EXPECT_EQ(At(s, 100, 2 * 50), White);
  EXPECT_LT(s.History().Bytes(), 4 * 1024 * 1024);
}

// Nothing is allocated until the first stroke; until then the drawing
// paints its background.
TEST_F(Drawing, BlankUntilTheFirstStroke) {
  DrawingSurface s = Fresh(2);
  EXPECT_TRUE(s.Blank());
  EXPECT_TRUE(s.Image().isNull());
  QImage target(400, 300, QImage::Format_RGB32);
  target.fill(Qt::black);
  QPainter p(&target);
  s.Paint(p, QRect(0, 0, 400, 300));
  p.end();
  EXPECT_EQ(target.pixel(200, 150) & 0xFFFFFF, White);
  Play(s, "a");
  EXPECT_FALSE(s.Blank());
  EXPECT_EQ(s.Image().size(), QSize(800, 600));
}

// The master is at ratio 2 at least, so a picture at ratio 2 of a drawing
// shown at ratio 1 is as sharp as one drawn at ratio 2; shown at a finer
// ratio, the master follows.
TEST_F(Drawing, TheMasterIsAtTheFinestRatioShown) {
  const struct {
    qreal first, then, master;
  } rows[] = {{1, 1, 2}, {1, 1.5, 2}, {1, 3, 3}, {2.5, 1, 2.5}};
  for (const auto& row : rows) {
    DrawingSurface s = Fresh(row.first);
    s.Fit({400, 300}, row.then);
    Play(s, "a");
    EXPECT_EQ(s.Master().devicePixelRatio(), row.master) << row.first << " " << row.then;
    EXPECT_EQ(s.Master().size(), (QSizeF(400, 300) * row.master).toSize());
    EXPECT_EQ(s.Image().devicePixelRatio(), row.then);
  }
  // Never finer than a screen can show.
  DrawingSurface capped = Fresh(1);
  capped.SetFinestRatio(2.5);
  capped.Fit({400, 300}, 6);
  Play(capped, "a");
  EXPECT_EQ(capped.Master().devicePixelRatio(), 2.5);
}

}  // namespace
}  // namespace wg
