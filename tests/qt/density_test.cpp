// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/program.h"
#include "tests/qt/qtfixture.h"
#include "tests/qt/sharpness.h"

namespace wg {
namespace {

using test::Scan;
using test::SplitBlocks;

// A screen of ratio 2, as QT_SCALE_FACTOR=2 gives it before the application
// object exists.
class Dense : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    qputenv("QT_SCALE_FACTOR", "2");
    test::App();
  }
  void SetUp() override {
    p.window.show();
    QApplication::processEvents();
  }
  QImage Shot() { return p.window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  Program p;
};

TEST_F(Dense, TheWindowRendersAtTwiceItsPixels) {
  ASSERT_EQ(p.window.devicePixelRatioF(), 2);
  const QImage shot = Shot();
  ASSERT_EQ(shot.size(), QSize(2048, 1374));
  // Horizontal lines: the start line (5 wide at y 600 on the window) and a
  // grid line of the canvas (2 wide), each with hard edges in device pixels.
  const struct {
    const char* what;
    int x, from, to;
    QRgb colour;
    int rows;
  } lines[] = {
      {"start line", 2 * 140, 2 * 590, 2 * 610, 0xFFFF0000, 10},
      {"P's parked graph line", 2 * (282 + 436), 2 * (98 + 8), 2 * (98 + 24), 0xFF000000, 10},
  };
  for (const auto& line : lines) {
    const test::Column c = Scan(shot, line.x, line.from, line.to, line.colour);
    EXPECT_EQ(c.matching, line.rows) << line.what;
    EXPECT_TRUE(c.hardEdges) << line.what;
  }
  // Text drawn at ratio 2 has edges inside the 2 x 2 blocks.
  const struct {
    const char* what;
    QRect box;
  } texts[] = {
      {"the title", {2 * 8, 2 * 8, 2 * 250, 2 * 35}},
      {"the time axis numbers", {2 * (282 + 100), 2 * (98 + 480), 2 * 500, 2 * 40}},
      {"the caption of 終了", {2 * 930, 2 * 10, 2 * 76, 2 * 28}},
  };
  for (const auto& text : texts) EXPECT_GT(SplitBlocks(shot, text.box), 40) << text.what;
}

TEST_F(Dense, FreeHandDrawingIsSharp) {
  p.form.gamen.SetDrawWidth(3);
  p.form.gamen.DrawLine(100, 300, 200, 300, 0x0000FF);
  p.form.gamen.DrawLine(100, 350, 200, 390, 0x0000FF);
  QApplication::processEvents();
  const QImage shot = Shot();
  test::ExpectSharpStrokes(shot);
}

}  // namespace
}  // namespace wg
