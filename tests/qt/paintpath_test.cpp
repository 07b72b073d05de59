// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "app/program.h"
#include "platform/qt/views/canvasview.h"
#include "tests/qt/imagecompare.h"
#include "tests/qt/qtfixture.h"
#include "tests/qt/sharpness.h"

namespace wg {
namespace {

using test::Scan;
using test::SplitBlocks;

class PaintPath : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::App(); }
  void SetUp() override {
    p.window.show();
    QApplication::processEvents();
    // A state with moving and still elements: the graph, its overlays, a stroke.
    p.form.gamen.SetDrawWidth(3);
    p.form.gamen.DrawLine(100, 300, 200, 300, 0x0000FF);
    p.form.gamen.DrawLine(100, 350, 200, 390, 0x0000FF);
    for (CheckBox* box : {&p.form.Check1, &p.form.Check2, &p.form.Check3, &p.form.Check4, &p.form.Check5,
                          &p.form.Check6}) {
      box->SetValue(1);
    }
    p.form.Combo1.SetText("0");
    p.form.Command2.Click();
    QApplication::processEvents();
  }
  Program p;
};

// The painting that another device gets is the one the screen shows.
TEST_F(PaintPath, RenderedIntoAnImageAsTheScreenShowsIt) {
  const QImage grabbed = p.view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage rendered(p.view.size(), QImage::Format_RGB32);
  rendered.fill(Qt::magenta);
  p.view.render(&rendered);
  EXPECT_EQ(test::DifferingPixels(rendered, grabbed), 0);
}

// An image of twice the pixels on a screen of ratio 1: painted anew at its
// resolution, sharp, not enlarged from the screen's pictures.
TEST_F(PaintPath, RenderedSharpIntoAnImageOfTwiceThePixels) {
  ASSERT_EQ(p.view.devicePixelRatioF(), 1);
  QImage dense(p.view.size() * 2, QImage::Format_RGB32);
  dense.setDevicePixelRatio(2);
  dense.fill(Qt::magenta);
  p.view.render(&dense);
  const test::Column start = Scan(dense, 2 * 140, 2 * 590, 2 * 610, 0xFFFF0000);
  EXPECT_EQ(start.matching, 10);
  EXPECT_TRUE(start.hardEdges);
  EXPECT_GT(SplitBlocks(dense, QRect(2 * 8, 2 * 8, 2 * 250, 2 * 35)), 100) << "the title";
  EXPECT_GT(SplitBlocks(dense, QRect(2 * (282 + 100), 2 * (98 + 480), 2 * 500, 2 * 40)), 40) << "the time axis";
  // The drawing layer is a picture at the screen's resolution: there, but
  // enlarged.
  EXPECT_EQ(dense.pixel(2 * (282 + 150), 2 * (98 + 300)) & 0xFFFFFF, 0x0000FFu);
  // The clock box, painted by the window beneath it.
  EXPECT_GT(SplitBlocks(dense, QRect(2 * 352, 2 * 16, 2 * 81, 2 * 33)), 20) << "the clock";
}

// A PDF page gets the captions as text, not as a picture of the screen.
TEST_F(PaintPath, RenderedOntoAPdfPageWithItsTexts) {
  QTemporaryDir dir;
  const QString file = dir.filePath("window.pdf");
  {
    QPdfWriter pdf(file);
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QSizeF(1024, 687), QPageSize::Point));
    pdf.setPageMargins({});
    QPainter painter(&pdf);
    p.view.render(&painter);
  }
  QProcess text;
  text.start("pdftotext", {file, "-"});
  if (!text.waitForStarted()) GTEST_SKIP() << "pdftotext is not installed";
  ASSERT_TRUE(text.waitForFinished());
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  for (const char* caption : {"学校からＡ湖まで", "3200", "50.0"}) {
    EXPECT_TRUE(words.contains(QString::fromUtf8(caption))) << caption << " in " << words.toStdString();
  }
}

// The boxes that a line's change repaints on the canvas.
struct PaintSpy : QObject {
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

qint64 Area(const QRegion& region) {
  qint64 area = 0;
  for (const QRect& box : region) area += qint64(box.width()) * box.height();
  return area;
}

TEST_F(PaintPath, AGrowingLineRepaintsItsTipAndATurningOneItsBands) {
  QWidget* canvas = static_cast<qt::CanvasView*>(p.view.WidgetOf(p.form.gamen))->Client();
  PaintSpy spy;
  canvas->installEventFilter(&spy);
  p.form.Reset();
  QApplication::processEvents();
  Line& line = p.form.Line11;
  line.SetEnds(100, 200, 400, 300);
  QApplication::processEvents();
  const struct {
    const char* what;
    QLineF to;
    qint64 most;
  } rows[] = {
      // Two pixels longer along the same way: the new piece and its cap,
      // 5 wide, with a pixel around.
      {"grown along its way", {100, 200, 403, 301}, 12 * 12},
      {"shortened along its way", {100, 200, 397, 299}, 12 * 12},
      // Turned about its start: both bands all along, far less than the
      // 300 x 103 box that holds them.
      {"turned", {100, 200, 400, 303}, 300 * 103 / 3},
  };
  for (const auto& row : rows) {
    const QLineF from(line.X1(), line.Y1(), line.X2(), line.Y2());
    spy.painted = QRegion();
    line.SetEnds(row.to.x1(), row.to.y1(), row.to.x2(), row.to.y2());
    QApplication::processEvents();
    const qint64 area = Area(spy.painted);
    EXPECT_GT(area, 0) << row.what;
    EXPECT_LE(area, row.most) << row.what;
    // Whatever was repainted, the far end of the line is in it.
    EXPECT_TRUE(spy.painted.contains(row.to.p2().toPoint())) << row.what;
    if (std::string(row.what) == "turned") {
      EXPECT_TRUE(spy.painted.contains(from.pointAt(0.5).toPoint())) << "the middle of the old band";
    }
  }
}

}  // namespace
}  // namespace wg
