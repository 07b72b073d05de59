// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

#include "platform/qt/views/canvasview.h"
#include "tests/qt/qtfixture.h"

namespace wg {
namespace {

using test::QtProgram;

class PenOnScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::App(); }
};

// The cast is unchecked, so it relies on the view having made a CanvasView for gamen; the pointer
// is good only as long as p lives.
QWidget* CanvasClientOf(QtProgram& p) { return static_cast<qt::CanvasView*>(p.view->WidgetOf(p.form.gamen))->Client(); }

void Drag(QWidget* canvas, Qt::MouseButton button, QPoint from, QPoint to) {
  QTest::mousePress(canvas, button, Qt::NoModifier, from);
  // Ten even steps, the last landing on the end itself: from x 100 to 160 the moves go to 106, 112
  // and so on up to 160.
  for (int i = 1; i <= 10; ++i) QTest::mouseMove(canvas, from + (to - from) * i / 10);
  QTest::mouseRelease(canvas, button, Qt::NoModifier, to);
  QApplication::processEvents();
}

// Takes a new shot at each call, so it sees the latest state; the mask drops alpha to let plain
// RGB literals compare equal.
QRgb At(QtProgram& p, int x, int y) { return p.Shot().pixel(QtProgram::OnCanvas(x, y)) & 0xFFFFFF; }

// Canvas pixels: the grid line at x 120 and the number " 800" at (10, 391).
TEST_F(PenOnScreen, StrokesLieBeneathTheGridAndTheEraserLeavesItWhole) {
  QtProgram p;
  QWidget* canvas = CanvasClientOf(p);
  Drag(canvas, Qt::LeftButton, {100, 300}, {160, 300});
  EXPECT_EQ(At(p, 110, 300), 0xFF0000u);
  EXPECT_EQ(At(p, 150, 300), 0xFF0000u);
  EXPECT_EQ(At(p, 120, 300), 0xC0C0C0u);

  Drag(canvas, Qt::LeftButton, {20, 404}, {60, 404});
  // Read with the red stroke already drawn across this spot, so the same value after the wipe
  // shows that the number's pixel lay on top.
  const QRgb numberBefore = At(p, 30, 404);

  qobject_cast<QRadioButton*>(p.view->WidgetOf(p.form.Option1[7]))->click();
  EXPECT_TRUE(p.form.Shape3.Visible());
  // Runs five pixels past the stroke at either end, crossing the grid line at x 120 on the way.
  Drag(canvas, Qt::LeftButton, {95, 300}, {165, 300});
  EXPECT_EQ(At(p, 110, 300), 0xFFFFFFu);
  EXPECT_EQ(At(p, 150, 300), 0xFFFFFFu);
  EXPECT_EQ(At(p, 120, 300), 0xC0C0C0u);

  // The right button wipes everything drawn, never an element.
  QTest::mousePress(canvas, Qt::RightButton, Qt::NoModifier, {400, 400});
  QTest::mouseRelease(canvas, Qt::RightButton, Qt::NoModifier, {400, 400});
  QApplication::processEvents();
  EXPECT_FALSE(p.form.Shape3.Visible());
  EXPECT_EQ(At(p, 30, 404), numberBefore);
  EXPECT_EQ(At(p, 120, 300), 0xC0C0C0u);
  EXPECT_EQ(At(p, 436, 16), 0x000000u);
  const QImage shot = p.Shot();
  int red = 0;
  for (int y = 0; y < shot.height(); ++y) {
    // Counts in the window's pixels, not the canvas's, over columns 282 to 1006.
    for (int x = 282; x < 282 + 725; ++x) red += (shot.pixel(x, y) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
  }
  // What red remains is Q's parked graph line, 24 by 5 pixels at most.
  EXPECT_LE(red, 25 * 6);
}

}  // namespace
}  // namespace wg
