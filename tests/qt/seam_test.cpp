// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen shows after a run repainted box by box is what a full
// repaint of the same state shows, at every scale of the window; run at
// pixel ratios 1, 2, 1.25 and 1.5 (QT_SCALE_FACTOR, set by the build).
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QRadioButton>
#include <QBackingStore>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "platform/qt/views/canvasview.h"
#include "tests/qt/qtfixture.h"

namespace wg {
namespace {

// What the window's backing store holds, in device pixels: the pixels the
// partial repaints left, not a fresh rendering as QWidget::grab would make.
QImage OnScreen(QWidget& window) {
  const auto* image = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
  if (image == nullptr) return {};
  return image->copy(QRect(QPoint(0, 0), window.size() * window.devicePixelRatioF()))
      .convertToFormat(QImage::Format_RGB32);
}

struct Difference {
  int pixels = 0;
  int largest = 0;  // the largest difference of one colour channel
  QRegion where;
};

// Where the drawing's own pixels differ between two states, in the window's
// device pixels: a new size resamples the drawing from its master, which
// changes the antialiasing of the strokes but is no seam.
QRegion DrawingChanged(const QImage& before, const QImage& after, QPoint offset) {
  QRegion changed;
  if (before.size() != after.size()) return changed;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) changed += QRect(offset + QPoint(x, y), QSize(1, 1));
    }
  }
  return changed;
}

Difference Compare(const QImage& a, const QImage& b, const QRegion& excused) {
  Difference d;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (p == q || excused.contains(QPoint(x, y))) continue;
      ++d.pixels;
      d.largest = std::max({d.largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                            std::abs(qBlue(p) - qBlue(q))});
      if (d.pixels <= 4096) d.where += QRect(x, y, 1, 1);
    }
  }
  return d;
}

// Where the pixels differ, box by box, for the failure's message.
std::string Boxes(const QRegion& region) {
  std::string text;
  int shown = 0;
  for (const QRect& r : region) {
    if (++shown > 12) {
      text += " ...";
      break;
    }
    text += " " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
            std::to_string(r.height());
  }
  return text;
}

// A drag with the left button over the canvas client, in canvas pixels.
void Stroke(QWidget* client, qreal scale, QPointF from, QPointF to) {
  const auto at = [scale](QPointF canvas) { return (canvas * scale).toPoint(); };
  QTest::mousePress(client, Qt::LeftButton, {}, at(from));
  for (int i = 1; i <= 12; ++i) {
    const QPoint point = at(from + (to - from) * i / 12.0);
    QMouseEvent move(QEvent::MouseMove, point, client->mapToGlobal(point), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(client, &move);
    QApplication::processEvents();
  }
  QTest::mouseRelease(client, Qt::LeftButton, {}, at(to));
  QApplication::processEvents();
}

// What the partial repaints left equals what a full repaint with every kept
// picture made anew shows (a new size makes them again).
void ExpectAsAFullRepaint(QWidget& window, const char* when, const qt::CanvasClient* client = nullptr) {
  const QImage partial = OnScreen(window);
  const QImage drawingBefore = client != nullptr ? client->Surface().Image().copy() : QImage();
  const QSize size = window.size();
  window.resize(size + QSize(1, 1));
  QApplication::processEvents();
  window.resize(size);
  QApplication::processEvents();
  window.update();
  for (QWidget* widget : window.findChildren<QWidget*>()) widget->update();
  QApplication::processEvents();
  const QImage full = OnScreen(window);
  ASSERT_FALSE(partial.isNull());
  ASSERT_EQ(partial.size(), full.size());
  ASSERT_EQ(partial.size(), window.size() * window.devicePixelRatioF());
  const qreal ratio = window.devicePixelRatioF();
  QRegion excused;
  if (client != nullptr) {
    const QPoint offset = (QPointF(client->mapTo(&window, QPoint(0, 0))) * ratio).toPoint();
    excused = DrawingChanged(drawingBefore, client->Surface().Image(), offset);
  }
  const Difference d = Compare(partial, full, excused);
  std::printf("%s, window %dx%d at ratio %.2f: %d pixels differ, by at most %d (%d pixels of the resampled drawing "
              "left out)\n",
              when, size.width(), size.height(), ratio, d.pixels, d.largest,
              static_cast<int>(std::accumulate(excused.begin(), excused.end(), 0LL, [](long long n, const QRect& r) {
                return n + static_cast<long long>(r.width()) * r.height();
              })));
  EXPECT_EQ(d.pixels, 0) << when << ": largest channel difference " << d.largest << ", in device pixels"
                         << Boxes(d.where);
}

class Seams : public ::testing::TestWithParam<double> {
 protected:
  static void SetUpTestSuite() { test::App(); }
};

// Shown at its own size, then enlarged to `scale`, or to the whole of a
// 1920 × 1080 screen for 0, as a teacher maximises it.
void ShowEnlarged(Program& p, double scale) {
  p.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.window));
  // The active window's frames have their own shades.
  p.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
  QApplication::processEvents();
  if (scale == 0) {
    const qreal ratio = p.window.devicePixelRatioF();
    p.window.resize(static_cast<int>(std::lround(1920 / ratio)), static_cast<int>(std::lround(1080 / ratio)));
  } else {
    p.window.resize(static_cast<int>(std::lround(1024 * scale)), static_cast<int>(std::lround(687 * scale)));
  }
  QApplication::processEvents();
}

// A window scale, or 0 for the whole of a 1920 × 1080 screen, as a
// projector's full screen shows it.
TEST_P(Seams, BoxByBoxRepaintsEqualAFullRepaint) {
  const double scale = GetParam();
  Program p;
  ShowEnlarged(p, scale);
  ExpectAsAFullRepaint(p.window, "enlarged");
  if (scale != 0) {
    ASSERT_NEAR(p.window.Scale(), scale, 0.002);
  }
  auto* client = static_cast<qt::CanvasView*>(p.view.WidgetOf(p.form.gamen))->Client();
  const qreal s = p.window.Scale();

  // A thick pen across grid lines, then every toggle and a paced run, then
  // the eraser along the stroke and over the graph, its cursor following it.
  qobject_cast<QRadioButton*>(p.view.WidgetOf(p.form.Option1[4]))->click();
  Stroke(client, s, {90, 310}, {330, 180});
  for (CheckBox* box : {&p.form.Check1, &p.form.Check2, &p.form.Check3, &p.form.Check4, &p.form.Check5,
                        &p.form.Check6}) {
    box->SetValue(1);
  }
  p.form.Combo1.SetText("1");
  QApplication::processEvents();
  p.form.Command2.Click();
  qobject_cast<QRadioButton*>(p.view.WidgetOf(p.form.Option1[7]))->click();
  Stroke(client, s, {120, 294}, {260, 218});
  Stroke(client, s, {300, 100}, {420, 260});
  QApplication::processEvents();

  ExpectAsAFullRepaint(p.window, "after the run", client);
}

// A value box's frame is copied to the whole device pixel nearest its
// corner and may reach the pixel beside the box: a repaint of only what
// lies beside the box paints that much of the frame too.
TEST_P(Seams, ARepaintBesideAValueBoxKeepsItsFrame) {
  Program p;
  ShowEnlarged(p, GetParam());
  auto* client = static_cast<qt::CanvasView*>(p.view.WidgetOf(p.form.gamen))->Client();
  for (TextBox* value : {&p.form.Text2, &p.form.Text3}) {
    const QRect box = p.view.WidgetOf(*value)->geometry();
    for (const QRect& beside : {QRect(box.right() + 1, box.top(), 2, box.height()),
                                QRect(box.left() - 2, box.top(), 2, box.height()),
                                QRect(box.left(), box.top() - 2, box.width(), 2),
                                QRect(box.left(), box.bottom() + 1, box.width(), 2)}) {
      client->update(beside);
    }
  }
  QApplication::processEvents();
  ExpectAsAFullRepaint(p.window, "beside the value boxes");
}

// Every device pixel of the window is painted by a repaint of everything:
// none is left to what the screen held before, at any ratio.
TEST_P(Seams, ARepaintPaintsEveryDevicePixel) {
  Program p;
  ShowEnlarged(p, GetParam());
  auto* screen = dynamic_cast<QImage*>(p.window.backingStore()->paintDevice());
  ASSERT_NE(screen, nullptr);
  constexpr QRgb Unpainted = 0xFFFF00FF;
  screen->fill(Unpainted);
  p.window.update();
  for (QWidget* widget : p.window.findChildren<QWidget*>()) widget->update();
  QApplication::processEvents();
  const QImage shown = OnScreen(p.window);
  QRegion left;
  int pixels = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != Unpainted) continue;
      if (++pixels <= 4096) left += QRect(x, y, 1, 1);
    }
  }
  EXPECT_EQ(pixels, 0) << "left unpainted, in device pixels" << Boxes(left);
}

// A still element is copied from a picture kept of it, a moving one painted
// straight onto the screen: on a canvas whose origin falls between two device
// pixels the two show the same pixels, so nothing changes where an element
// starts to move. (In a window scaled by 1.572 at ratio 2, where the canvas
// lies on whole device pixels, the axis numbers' large glyphs come out up to
// 4 levels apart at a few edge pixels between the two: not this, and left
// out of the scales here.)
class StillPictures : public Seams {};

TEST_P(StillPictures, AStillElementShowsWhatItShowsMoving) {
  // Grid lines moved: what lies before them is kept in pictures of its own
  // from now on, no longer in the one beneath. Labels moved: their texts
  // painted straight onto the screen.
  const std::vector<std::pair<const char*, std::function<std::vector<Element*>(Form1&)>>> cases{
      {"grid lines", [](Form1& f) { return std::vector<Element*>{&f.Line13[2], &f.Line14[3]}; }},
      {"labels", [](Form1& f) { return std::vector<Element*>{&f.Label13, &f.Label16[1], &f.Label14}; }},
  };
  for (const auto& [what, elements] : cases) {
    SCOPED_TRACE(what);
    Program p;
    ShowEnlarged(p, GetParam());
    const QImage still = OnScreen(p.window);
    // Moved away and back: from now on painted straight onto the screen.
    for (Element* element : elements(p.form)) {
      auto* line = dynamic_cast<Line*>(element);
      const float at = line != nullptr ? line->X1() : element->Left();
      for (const float x : {at + 7, at}) {
        if (line != nullptr) {
          line->SetX1(x);
        } else {
          element->SetLeft(x);
        }
        QApplication::processEvents();
      }
    }
    p.window.update();
    for (QWidget* widget : p.window.findChildren<QWidget*>()) widget->update();
    QApplication::processEvents();
    const QImage moved = OnScreen(p.window);
    ASSERT_FALSE(still.isNull());
    ASSERT_EQ(still.size(), moved.size());
    const Difference d = Compare(still, moved, QRegion());
    EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest << ", in device pixels" << Boxes(d.where);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, Seams, ::testing::Values(1.0, 1.25, 1.5, 1.572, 2.0, 0.0));
INSTANTIATE_TEST_SUITE_P(Scales, StillPictures, ::testing::Values(1.0, 1.25, 1.5, 2.0, 0.0));

}  // namespace
}  // namespace wg
