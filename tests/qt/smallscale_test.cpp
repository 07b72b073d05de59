// SPDX-License-Identifier: GPL-3.0-or-later
// The window shown smaller than its layout: a small screen, a window resized
// by hand, a projector with a scaled desktop. Run at pixel ratio 1 and again
// at the ratios of desktops scaled by 1.25, 1.5 and 2.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/program.h"
#include "platform/qt/window/scaledwindow.h"
#include "tests/qt/qtfixture.h"

namespace wg {
namespace {

constexpr QSizeF kLayout(1024, 687);

// Where the layout stands in a window of `size`: the largest scale that
// fits, centred.
struct Placement {
  qreal scale;
  QPointF offset;
  QPointF OnScreen(QPointF layout) const { return offset + layout * scale; }
};
Placement PlacementIn(QSize size) {
  const qreal scale = std::min(size.width() / kLayout.width(), size.height() / kLayout.height());
  const QSizeF margins = (QSizeF(size) - kLayout * scale) / 2;
  return {scale, QPointF(margins.width(), margins.height())};
}

class SmallScale : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::App(); }
  void SetUp() override {
    p.window.show();
    QApplication::processEvents();
  }
  void ResizeTo(QSize size) {
    p.window.resize(size);
    QApplication::processEvents();
    ASSERT_EQ(p.window.size(), size);
  }
  QImage Shot() { return p.window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // What the window's backing store holds: the screen as painted so far.
  QImage OnScreen() {
    return p.window.screen()->grabWindow(p.window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  qreal Ratio() const { return p.window.devicePixelRatioF(); }

  // A left-button drag over the window, as the mouse would send it: one
  // move per window pixel of the path, each at a fractional position as a
  // scaled desktop delivers them.
  void Drag(QPointF from, QPointF to) {
    QWidget* pressed = p.window.childAt(from.toPoint());
    ASSERT_NE(pressed, nullptr);
    const auto send = [pressed, this](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
      const QPointF local = at - QPointF(pressed->mapTo(&p.window, QPoint()));
      QMouseEvent event(type, local, p.window.mapToGlobal(at), button, held, {});
      QApplication::sendEvent(pressed, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const int steps = std::max(1, static_cast<int>(QLineF(from, to).length()));
    for (int k = 1; k <= steps; ++k) send(QEvent::MouseMove, from + (to - from) * k / steps, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
  }

  Program p;
};

// How the ink of a stroke lies against the pointer's path, in window pixels.
struct InkFit {
  int inkPixels = 0;
  qreal medianDistance = 1e9;
  qreal farthest = 1e9;
  // The share of points along the path, where no grid line lies over the
  // drawing, with ink within one and a half window pixels.
  qreal covered = 0;
};

qreal DistanceToSegment(QPointF at, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const qreal t = std::clamp(QPointF::dotProduct(at - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
  const QPointF d = at - (a + ab * t);
  return std::hypot(d.x(), d.y());
}

// The pen's red, antialiased onto the white canvas or a grey grid line.
bool IsInk(QRgb c) { return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60; }

// The ink is what turned red between the two pictures.
InkFit FitOf(const QImage& before, const QImage& shot, qreal ratio, QPointF from, QPointF to) {
  InkFit fit;
  std::vector<qreal> distances;
  std::vector<QPointF> ink;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (!IsInk(shot.pixel(x, y)) || IsInk(before.pixel(x, y))) continue;
      const QPointF at = (QPointF(x, y) + QPointF(0.5, 0.5)) / ratio;
      ink.push_back(at);
      distances.push_back(DistanceToSegment(at, from, to));
    }
  }
  fit.inkPixels = static_cast<int>(ink.size());
  if (ink.empty()) return fit;
  std::sort(distances.begin(), distances.end());
  fit.medianDistance = distances[distances.size() / 2];
  fit.farthest = distances.back();
  const int samples = 50;
  int near = 0;
  int open = 0;
  for (int k = 0; k <= samples; ++k) {
    const QPointF on = from + (to - from) * k / samples;
    // A grid line lies over the drawing: the ink beneath it is not seen.
    const QPoint pixel = (on * ratio).toPoint();
    if ((before.pixel(pixel) & 0xFFFFFF) != 0xFFFFFF) continue;
    ++open;
    const bool hit = std::any_of(ink.begin(), ink.end(), [on](QPointF i) { return QLineF(i, on).length() <= 1.5; });
    near += hit ? 1 : 0;
  }
  fit.covered = open == 0 ? 0 : qreal(near) / open;
  return fit;
}

// Window sizes that show the layout below its own size: the window resized
// by hand on a large screen, a 1280 x 720 projector with its desktop scaled
// by 1.5 (853 x 480 less the title bar), a 1024 x 768 screen (the frame's
// width), half the layout, and sizes between.
const QSize kSmallWindows[] = {{800, 537}, {672, 440}, {1016, 728}, {512, 344}, {900, 604}, {1024, 600}};

// A stroke dragged across the graph leaves its ink under the pointer's
// path, its whole length, as close to it as at the layout's size: a median
// within a window pixel, none farther than the pen's half width and a pixel
// and a half, and ink within a pixel and a half of every point of the path.
TEST_F(SmallScale, TheInkLiesUnderThePointer) {
  std::vector<QSize> sizes{kLayout.toSize()};
  sizes.insert(sizes.end(), std::begin(kSmallWindows), std::end(kSmallWindows));
  for (const QSize size : sizes) {
    ResizeTo(size);
    p.form.gamen.Wipe();
    QApplication::processEvents();
    const Placement at = PlacementIn(size);
    // Canvas points, across the grid lines and clear of the axes' labels.
    const QPointF from = at.OnScreen({282 + 120.3, 98 + 140.6});
    const QPointF to = at.OnScreen({282 + 520.7, 98 + 330.2});
    const QImage before = Shot();
    const QImage shownBefore = OnScreen();
    Drag(from, to);
    // What the screen shows after the stroke's own repaints, box by box,
    // and a repaint of the whole window. The offscreen screen's own picture
    // has the device's pixels only at ratio 1.
    const QImage shot = Shot();
    std::vector<std::pair<const char*, InkFit>> seen{{"repainted", FitOf(before, shot, Ratio(), from, to)}};
    if (Ratio() == 1) seen.push_back({"while drawn", FitOf(shownBefore, OnScreen(), 1, from, to)});
    const qreal halfWidth = p.form.gamen.DrawWidth() / 2 * at.scale;
    for (const auto& [when, fit] : seen) {
      SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " at ratio " << Ratio() << ", "
                                      << when);
      EXPECT_GT(fit.inkPixels, 0);
      EXPECT_LE(fit.medianDistance, 1.0);
      EXPECT_LE(fit.farthest, halfWidth + 1.5);
      EXPECT_EQ(fit.covered, 1.0);
    }
  }
}

// Each control answers a click where it is drawn, scaled down: a button,
// the speed box's arrow, a check box.
TEST_F(SmallScale, ControlsAnswerWhereTheyAreDrawn) {
  auto* combo = qobject_cast<QComboBox*>(p.view.WidgetOf(p.form.Combo1));
  ASSERT_NE(combo, nullptr);
  int clicks = 0;
  p.form.Command3.OnClick = [&clicks] { ++clicks; };
  for (const QSize size : kSmallWindows) {
    ResizeTo(size);
    const Placement at = PlacementIn(size);
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", ratio " << Ratio());
    const auto click = [this](QPointF where) {
      QWidget* widget = p.window.childAt(where.toPoint());
      ASSERT_NE(widget, nullptr);
      QTest::mouseClick(widget, Qt::LeftButton, {}, widget->mapFrom(&p.window, where.toPoint()));
      QApplication::processEvents();
    };
    const int before = clicks;
    click(at.OnScreen({60, 80}));  // "初期画面"
    EXPECT_EQ(clicks, before + 1);
    const int ticked = p.form.Check5.Value();
    click(at.OnScreen({392 + 8.5, 64 + 8.5}));  // "グラフ"
    EXPECT_NE(p.form.Check5.Value(), ticked);
    click(at.OnScreen({864 + 35, 64 + 10.5}));  // the arrow at the speed box's right end
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
    QApplication::processEvents();
  }
}

// Fitted to a screen's available area (less the frame), the window holds
// the layout centred with equal margins, within a device pixel, on opposite
// sides, at the largest scale that fits, and lies within the area: desktops
// of 1920 x 1080 scaled by 2 and 1.5, 1366 x 768 by 1.25, 1280 x 720 by 1.5,
// 1024 x 768 and others.
TEST_F(SmallScale, AFittedWindowHasEvenMargins) {
  const QSize areas[] = {{952, 500}, {1272, 680}, {1085, 574}, {845, 440}, {1016, 704}, {1016, 728}, {900, 900},
                         {600, 1000}, {777, 555}};
  for (const QSize area : areas) {
    const QSize size = qt::ScaledWindow::FittedSize(kLayout.toSize(), area);
    SCOPED_TRACE(testing::Message() << "area " << area.width() << "x" << area.height() << ", window "
                                    << size.width() << "x" << size.height() << ", ratio " << Ratio());
    EXPECT_LE(size.width(), area.width());
    EXPECT_LE(size.height(), area.height());
    ResizeTo(size);
    EXPECT_GT(p.window.Scale(), qt::ScaledWindow::OpeningScale(kLayout.toSize(), area) - 3.0 / 1024);
    const QRect layout = p.view.geometry();
    const int left = layout.left(), right = size.width() - layout.right() - 1;
    const int top = layout.top(), bottom = size.height() - layout.bottom() - 1;
    EXPECT_LE(std::abs(left - right) * Ratio(), 1.0) << left << " and " << right;
    EXPECT_LE(std::abs(top - bottom) * Ratio(), 1.0) << top << " and " << bottom;
  }
}

// The ink of a text in a box of the window's picture: its darkness summed,
// and how far across it reaches, in device pixels.
struct TextInk {
  qreal weight = 0;
  int extent = 0;
};
TextInk InkIn(const QImage& shot, QRect box) {
  TextInk ink;
  int first = -1, last = -1;
  for (int x = box.left(); x <= box.right(); ++x) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
      const int dark = 255 - qGray(shot.pixel(x, y));
      if (dark < 96) continue;
      ink.weight += dark;
      if (first < 0) first = x;
      last = x;
    }
  }
  ink.extent = first < 0 ? 0 : last - first + 1;
  return ink;
}

// The speed box's "20", the clock's and the value boxes' numbers stay whole
// scaled down: the ink of each, and its reach across, at least what they
// have at the layout's size, scaled, give or take what hinting takes.
TEST_F(SmallScale, TextsStayWhole) {
  p.form.Text1.SetText("12.5");
  const struct {
    const char* what;
    Element& element;
    // The part of the box that holds the text, in layout pixels of the box.
    QRect text;
  } rows[] = {
      {"the speed box", p.form.Combo1, {2, 2, 20, 17}},
      {"the clock", p.form.Text1, {2, 2, 77, 29}},
      {"the time value box", p.form.Text2, {2, 2, 61, 24}},
      {"the gap value box", p.form.Text3, {2, 2, 45, 24}},
  };
  const auto measure = [this](Element& element, QRect text, qreal scale) {
    const QWidget* widget = p.view.WidgetOf(element);
    const QPoint corner = widget->mapTo(&p.window, QPoint());
    const qreal device = scale * Ratio();
    const QRect box(((QPointF(corner) * Ratio()) + QPointF(text.topLeft()) * device).toPoint(),
                    (QSizeF(text.size()) * device).toSize());
    return InkIn(Shot(), box);
  };
  ResizeTo(kLayout.toSize());
  std::vector<TextInk> atLayout;
  for (const auto& row : rows) atLayout.push_back(measure(row.element, row.text, 1));
  for (const QSize size : kSmallWindows) {
    ResizeTo(size);
    const qreal scale = PlacementIn(size).scale;
    for (std::size_t k = 0; k < std::size(rows); ++k) {
      const TextInk ink = measure(rows[k].element, rows[k].text, scale);
      SCOPED_TRACE(testing::Message() << rows[k].what << " at " << size.width() << "x" << size.height() << ", ratio "
                                      << Ratio());
      EXPECT_GE(ink.weight, 0.6 * atLayout[k].weight * scale * scale);
      EXPECT_GE(ink.extent, 0.8 * atLayout[k].extent * scale - 1);
    }
  }
}

}  // namespace
}  // namespace wg
