// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/program.h"
#include "tests/qt/imagecompare.h"
#include "tests/qt/qtfixture.h"
#include "tests/qt/sharpness.h"

namespace wg {
namespace {

using test::Scan;
using test::SplitBlocks;

class Scaled : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::App(); }
  void SetUp() override {
    p.window.show();
    QApplication::processEvents();
  }
  void ResizeTo(QSize size) {
    p.window.resize(size);
    QApplication::processEvents();
  }
  QImage Shot() { return p.window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Where a layout point shows in the window, for a layout centred at `offset`.
  static QPointF OnScreen(QPointF layout, qreal scale, QPointF offset) { return offset + layout * scale; }

  Program p;
};

TEST_F(Scaled, AtTheLayoutSizeThePictureIsTheUnscaledOne) {
  test::QtProgram plain;
  p.form.gamen.SetDrawWidth(3);
  plain.form.gamen.SetDrawWidth(3);
  for (Canvas* canvas : {&p.form.gamen, &plain.form.gamen}) canvas->DrawLine(100, 300, 170, 340, 0x0000FF);
  // Both grabbed as the active window: the style draws the frames of an
  // inactive one in other shades.
  plain.view->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(plain.view.get()));
  const QImage unscaled = plain.Shot().convertToFormat(QImage::Format_RGB32);
  p.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
  const QImage shot = Shot();
  ASSERT_EQ(shot.size(), QSize(1024, 687));
  EXPECT_EQ(p.window.Scale(), 1);
  EXPECT_EQ(test::DifferingPixels(shot, unscaled), 0);
}

// Twice the layout's height and more than twice its width: scale 2, centred
// across with margins of 100 in the window's colour.
TEST_F(Scaled, TwiceTheHeightScalesTwiceCentredAcross) {
  ResizeTo({2248, 1374});
  EXPECT_EQ(p.window.Scale(), 2);
  const QImage shot = Shot();
  const QPointF offset(100, 0);
  const struct {
    const char* what;
    QPointF at;
    QRgb colour;
  } probes[] = {
      {"left margin", {-40, 300}, 0xC0FFC0},
      {"right margin", {1040, 300}, 0xC0FFC0},
      {"P's marker fill", {169, 616}, 0xFFFF00},
      {"the road", {150, 400}, 0xE0E0E0},
      {"the exit button's face", {934, 36}, 0xC0C0FF},
      {"a vertical grid line", {282 + 120, 98 + 300}, 0xC0C0C0},
      {"the canvas", {282 + 300, 98 + 300}, 0xFFFFFF},
  };
  for (const auto& probe : probes) {
    const QPoint at = OnScreen(probe.at, 2, offset).toPoint();
    EXPECT_EQ(shot.pixel(at) & 0xFFFFFF, probe.colour) << probe.what << " at " << at.x() << "," << at.y();
  }
  // The start line, 5 wide at y 600, is 10 device rows with hard edges.
  const test::Column start = Scan(shot, 100 + 2 * 140, 2 * 590, 2 * 610, 0xFFFF0000);
  EXPECT_EQ(start.matching, 10);
  EXPECT_TRUE(start.hardEdges);
  // The title is drawn at twice its size, not enlarged.
  EXPECT_GT(SplitBlocks(shot, QRect(100 + 2 * 8, 2 * 8, 2 * 250, 2 * 35)), 100);
}

TEST_F(Scaled, TheDrawingLayerIsSharpWhenScaled) {
  p.form.gamen.SetDrawWidth(3);
  p.form.gamen.DrawLine(100, 300, 200, 300, 0x0000FF);
  p.form.gamen.DrawLine(100, 350, 200, 390, 0x0000FF);
  ResizeTo({2048, 1374});
  const QImage shot = Shot();
  // Drawn before the window grew, the line is redrawn at the new size: 6 rows.
  test::ExpectSharpStrokes(shot);
}

// A stand-in pen, so that this test needs no pen of the program's: it draws
// from the last press or move to the current one.
struct TestPen {
  explicit TestPen(Canvas& canvas) {
    canvas.SetDrawWidth(4);
    canvas.OnMouseDown = [this](MouseButton, bool, float x, float y) {
      down = true;
      last = {x, y};
      presses.push_back(last);
    };
    canvas.OnMouseMove = [this, &canvas](MouseButton, bool, float x, float y) {
      if (!down) return;
      canvas.DrawLine(last.x(), last.y(), x, y, 0xFF0000);
      last = {x, y};
    };
    canvas.OnMouseUp = [this](MouseButton, bool, float, float) { down = false; };
  }
  bool down = false;
  QPointF last;
  std::vector<QPointF> presses;
};

// The widget of `window` under a point of the window, and the point in it.
QWidget* Under(QWidget& window, QPoint at, QPoint& local) {
  QWidget* widget = window.childAt(at);
  if (widget == nullptr) widget = &window;
  local = widget->mapFrom(&window, at);
  return widget;
}

// Pressed, the widget under the press takes every move until the release.
void Drag(QWidget& window, QPoint from, QPoint to) {
  QPoint local;
  QWidget* pressed = Under(window, from, local);
  QTest::mousePress(pressed, Qt::LeftButton, {}, local);
  for (int step = 1; step <= 4; ++step) {
    const QPoint at = pressed->mapFrom(&window, from + (to - from) * step / 4);
    QMouseEvent move(QEvent::MouseMove, at, pressed->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(pressed, &move);
  }
  QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->mapFrom(&window, to));
  QApplication::processEvents();
}

void Click(QWidget& window, QPoint at) {
  QPoint local;
  QWidget* widget = Under(window, at, local);
  QTest::mouseClick(widget, Qt::LeftButton, {}, local);
}

// The mouse reaches the canvas in canvas pixels and what it draws lands under
// it: centred across or down, and at the fractional scale of a 1920 x 1080
// projector.
TEST_F(Scaled, TheMouseDrawsWhereItIs) {
  const struct {
    QSize window;
    qreal scale;
    QPointF offset;
  } rows[] = {{{2248, 1374}, 2, {100, 0}},
              {{2048, 1574}, 2, {0, 100}},
              {{1920, 1080}, 1080.0 / 687, {(1920 - 1024 * 1080.0 / 687) / 2, 0}}};
  for (const auto& row : rows) {
    Program fresh;
    fresh.window.show();
    fresh.window.resize(row.window);
    QApplication::processEvents();
    TestPen pen(fresh.form.gamen);
    const QPoint from = OnScreen({282 + 100, 98 + 200}, row.scale, row.offset).toPoint();
    const QPoint to = OnScreen({282 + 300, 98 + 200}, row.scale, row.offset).toPoint();
    Drag(fresh.window, from, to);
    ASSERT_EQ(pen.presses.size(), 1u) << row.scale;
    EXPECT_NEAR(pen.presses[0].x(), 100, 1) << row.scale;
    EXPECT_NEAR(pen.presses[0].y(), 200, 1) << row.scale;
    EXPECT_NEAR(pen.last.x(), 300, 1) << row.scale;
    const QImage shot = fresh.window.grab().toImage();
    const QPoint middle = OnScreen({282 + 200, 98 + 200}, row.scale, row.offset).toPoint();
    EXPECT_EQ(shot.pixel(middle) & 0xFFFFFF, 0xFF0000u) << row.scale;
  }
}

TEST_F(Scaled, ButtonsAndTheSpeedListWorkScaled) {
  ResizeTo({2048, 1374});
  int clicks = 0;
  p.form.Command3.OnClick = [&clicks] { ++clicks; };
  Click(p.window, QPoint(2 * 60, 2 * 80));
  EXPECT_EQ(clicks, 1);

  auto* combo = qobject_cast<QComboBox*>(p.view.WidgetOf(p.form.Combo1));
  ASSERT_NE(combo, nullptr);
  // The arrow of the box, at its right end.
  Click(p.window, QPoint(2 * 900, 2 * 74));
  QApplication::processEvents();
  ASSERT_TRUE(combo->view()->isVisible());
  // The list opens under the box, as wide as the box at its scale; a
  // window wider than the screen has it pushed back onto the screen.
  const QRect list = combo->view()->window()->geometry();
  const QPoint box = p.window.mapToGlobal(QPoint(2 * 864, 2 * (64 + 21)));
  const int screenRight = p.window.screen()->geometry().right() + 1;
  EXPECT_NEAR(list.left(), std::min(box.x(), screenRight - list.width()), 4) << list.left();
  EXPECT_NEAR(list.top(), box.y(), 4) << list.top();
  EXPECT_GE(list.width(), 2 * 41 - 4);
  QTest::keyClick(combo->view(), Qt::Key_End);
  QTest::keyClick(combo->view(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(combo->view()->isVisible());
  EXPECT_EQ(p.form.Combo1.Text(), "50");
}

// A check box takes clicks where the style draws its box at the layout's
// size, scaled: the same points tick it at scale 1 and 2.
TEST_F(Scaled, CheckBoxesTickWhereTheirScaledBoxIs) {
  const struct {
    QPointF at;  // layout pixels from the box's corner
    bool ticks;
  } rows[] = {{{8, 8}, true}, {{3, 12}, true}, {{16.5, 16.5}, false}, {{-3, 8}, false}, {{8, -3}, false}};
  for (const qreal scale : {1.0, 2.0}) {
    ResizeTo((QSizeF(1024, 687) * scale).toSize());
    for (const auto& row : rows) {
      const int before = p.form.Check5.Value();
      Click(p.window, ((QPointF(392, 64) + row.at) * scale).toPoint());  // Check5, "グラフ"
      EXPECT_EQ(p.form.Check5.Value() != before, row.ticks) << row.at.x() << "," << row.at.y() << " at " << scale;
    }
  }
}

// The pen marks scale with the window like everything around them: scaled
// down, each caption still ends inside its option, none cut at the edge.
TEST_F(Scaled, PenCaptionsStayWholeScaledDown) {
  for (const qreal scale : {0.75, 0.835, 1.0, 1.5}) {
    ResizeTo((QSizeF(1024, 687) * scale).toSize());
    for (const int option : {3, 7}) {  // the two "消しゴム", the longest captions
      QWidget* view = p.view.WidgetOf(p.form.Option1[option]);
      ASSERT_NE(view, nullptr);
      const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QRgb back = shot.pixel(shot.width() - 1, 0);
      int ink = 0;
      for (int y = 0; y < shot.height(); ++y) ink += qGray(shot.pixel(shot.width() - 1, y)) < qGray(back) - 64 ? 1 : 0;
      EXPECT_EQ(ink, 0) << "option " << option << " at scale " << scale;
    }
  }
}

TEST_F(Scaled, F11TogglesFullScreenAndEscLeavesIt) {
  p.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
  // Keys as the display delivers them, to the button that has the focus.
  QWindow* display = p.window.windowHandle();
  QTest::keyClick(display, Qt::Key_F11);
  EXPECT_TRUE(p.window.isFullScreen());
  QTest::keyClick(display, Qt::Key_F11);
  EXPECT_FALSE(p.window.isFullScreen());
  QTest::keyClick(display, Qt::Key_F11);
  QTest::keyClick(display, Qt::Key_Escape);
  EXPECT_FALSE(p.window.isFullScreen());
}

// The largest scale up to 1 that fits: a desktop scaled by 2 on 1920 x 1080
// leaves about 960 x 510, one scaled by 1.25 on 1366 x 768 about 1093 x 590.
TEST(OpeningScale, TheLayoutOrTheLargestScaleThatFits) {
  const struct {
    QSize area;
    double scale;
  } rows[] = {
      {{1920, 1050}, 1},      {{1024, 687}, 1},       {{1023, 687}, 1023.0 / 1024},
      {{1024, 686}, 686.0 / 687}, {{960, 510}, 510.0 / 687}, {{1093, 590}, 590.0 / 687},
      {{800, 2000}, 800.0 / 1024},
  };
  for (const auto& row : rows) {
    EXPECT_DOUBLE_EQ(qt::ScaledWindow::OpeningScale({1024, 687}, row.area), row.scale)
        << row.area.width() << "x" << row.area.height();
  }
}

// The offscreen screen is 800 x 600: the window shrinks to fit it, the form
// centred in it at the scale that fits.
TEST_F(Scaled, FitsTheScreenItOpensOn) {
  p.window.FitToScreen();
  QApplication::processEvents();
  const QSize area = p.window.screen()->availableSize();
  ASSERT_LT(area.width(), 1024);
  EXPECT_LE(p.window.width(), area.width());
  EXPECT_LE(p.window.height(), area.height());
  // The window's frame, where there is one, takes its share of the area.
  const double fits = std::min(area.width() / 1024.0, area.height() / 687.0);
  EXPECT_LE(p.window.Scale(), fits);
  EXPECT_GT(p.window.Scale(), fits - 0.02);
  EXPECT_TRUE(p.window.rect().contains(p.view.geometry()));
}

// Opened fitted to the screen, the views are made at the scale they are
// shown at: the same window, scale and picture as one made at the layout's
// size and fitted before it was first shown.
TEST(OpenedFitted, IsTheWindowFittedAfterItWasMade) {
  test::App();
  Program later;
  later.window.FitToScreen();
  Program fitted(model::LakeProblem(), Program::Opening::FittedToScreen);
  const qreal made = fitted.view.Scale();
  later.window.show();
  fitted.window.show();
  QApplication::processEvents();
  ASSERT_LT(later.window.Scale(), 1);
  EXPECT_EQ(made, later.window.Scale());
  EXPECT_EQ(fitted.window.geometry(), later.window.geometry());
  EXPECT_EQ(fitted.window.Scale(), later.window.Scale());
  EXPECT_EQ(fitted.view.geometry(), later.view.geometry());
  const auto shot = [](QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  EXPECT_TRUE(shot(fitted.window) == shot(later.window));
}

// Closing the top-level window ends the program as "終了" does.
TEST_F(Scaled, ClosingTheWindowEndsTheLoopWithZero) {
  QTimer::singleShot(10, [this] { p.window.close(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(p.events.Ending());
  EXPECT_FALSE(p.window.isVisible());
  EXPECT_FALSE(p.view.isVisible());
}

}  // namespace
}  // namespace wg
