// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "app/program.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/views/textboxview.h"
#include "platform/qt/views/windowedsync.h"
#include "tests/qt/imagecompare.h"
#include "tests/qt/startedprogram.h"

namespace wg {
namespace {

class ValueBoxes : public test::StartedProgram {
 protected:
  qt::TextBoxView* Box(const TextBox& element) { return dynamic_cast<qt::TextBoxView*>(p.view.WidgetOf(element)); }
  // The window's pixels under a widget of it.
  QImage Under(const QWidget* widget) {
    const QRect at(widget->mapTo(&p.window, QPoint(0, 0)), widget->size());
    return p.window.grab(at).toImage().convertToFormat(QImage::Format_RGB32);
  }
  // A plain line edit without the focus in the box's place, as the box's
  // container shows it: what the container paints must look the same.
  QImage AsALineEditShowsIt(qt::TextBoxView* box, const QString& text) {
    QLineEdit twin(box->parentWidget());
    twin.setGeometry(box->geometry());
    twin.setPalette(box->palette());
    twin.setFont(box->ShownFont());
    twin.setAlignment(box->alignment());
    twin.setTextMargins(0, 0, 0, 0);
    twin.setText(text);
    twin.setFocusPolicy(Qt::NoFocus);
    box->hide();
    twin.show();
    QApplication::processEvents();
    const QImage shot = Under(&twin);
    twin.hide();
    box->show();
    QApplication::processEvents();
    return shot;
  }
};

// The clock and the two value boxes, painted by their container while
// nobody types into them, at the layout's size and scaled.
TEST_F(ValueBoxes, PaintedAsTheLineEditShowsThem) {
  const struct {
    TextBox& element;
    const char* text;
  } rows[] = {
      {p.form.Text1, " 0.0"}, {p.form.Text1, " 12.5"}, {p.form.Text1, "50.0"}, {p.form.Text1, ""},
      {p.form.Text1, "時間"},  {p.form.Text2, "37.5"},  {p.form.Text2, "0.0"},  {p.form.Text3, "000"},
      {p.form.Text3, "480"},  {p.form.Text3, "1"},    {p.form.Text3, "936"},  {p.form.Text2, "8.27"},
      {p.form.Text2, "1 6"},
      // A problem's longest clock and gap texts, fitted into the boxes whole.
      {p.form.Text1, " 300.0"}, {p.form.Text2, " 300.0"}, {p.form.Text3, " 2400"},
  };
  for (const QSize window : {QSize(1024, 687), QSize(1536, 1030)}) {
    p.window.resize(window);
    QApplication::processEvents();
    // Out of the way of the run's overlays, and visible on the canvas.
    p.form.Text2.SetBox(500, 200, 65, 28);
    p.form.Text3.SetBox(500, 300, 49, 28);
    for (const auto& row : rows) {
      row.element.SetText(row.text);
      QApplication::processEvents();
      qt::TextBoxView* box = Box(row.element);
      ASSERT_NE(box, nullptr);
      ASSERT_FALSE(box->hasFocus());
      const QImage painted = Under(box);
      EXPECT_EQ(test::DifferingPixels(painted, AsALineEditShowsIt(box, QString::fromUtf8(row.text))), 0)
          << row.element.FullName() << " \"" << row.text << "\" in a window of " << window.width();
      // A text narrowed or made smaller to fit stays as large as a class
      // reads from the back: four fifths of the layout's size.
      EXPECT_GE(box->ShownFont().pixelSize(), 0.8 * row.element.Font().Px * window.width() / 1024.0 - 1e-6)
          << row.element.FullName() << " \"" << row.text << "\"";
    }
  }
}

// At a scale that gives a box a fraction of a pixel more than whole ones,
// a moving box is a pixel wider at some places than at others: a text fitted
// where it was wider shows where it is narrower as if fitted there, aligned,
// not scrolled out of its place.
TEST_F(ValueBoxes, FitsWhereverItsMovesMakeItNarrower) {
  const struct {
    TextBox& element;
    const char* text;
    float top;
  } rows[] = {
      {p.form.Text2, " 50.0", 200}, {p.form.Text2, " 37.5", 200}, {p.form.Text3, " 2400", 300}, {p.form.Text3, "480", 300}};
  for (const QSize window : {QSize(960, 530), QSize(800, 537), QSize(1100, 738)}) {
    p.window.resize(window);
    QApplication::processEvents();
    const qreal scale = qt::LayoutScaleOf(*p.view.WidgetOf(p.form.Text2));
    for (const auto& row : rows) {
      const float width = row.element.Width();
      // Two places on the canvas where the box is a pixel apart in width.
      float wide = -1, narrow = -1;
      for (float left = 400; left < 460 && (wide < 0 || narrow < 0); ++left) {
        const int pixels = qt::ScaledBox(QRectF(left, 0, width, 28), scale).width();
        if (pixels > static_cast<int>(width * scale)) wide = left;
        if (pixels == static_cast<int>(width * scale)) narrow = left;
      }
      ASSERT_TRUE(wide >= 0 && narrow >= 0) << "the box is as wide everywhere at the scale " << scale;
      // A box of another size first: the box then fits its text anew where it is wide.
      row.element.SetBox(wide, row.top, width + 1, 28);
      QApplication::processEvents();
      row.element.SetBox(wide, row.top, width, 28);
      row.element.SetText(row.text);
      QApplication::processEvents();
      qt::TextBoxView* box = Box(row.element);
      ASSERT_NE(box, nullptr);
      // Painted where it is wide, the box fits its text there.
      // Painted where it is wide, the box fits its text there.
      (void)Under(box);
      row.element.SetLeft(narrow);
      QElapsedTimer waited;
      waited.start();
      const QRect there = qt::ScaledBox(QRectF(narrow, row.top, width, 28), scale);
      while (box->geometry() != there && waited.elapsed() < 5000) QApplication::processEvents();
      ASSERT_EQ(box->geometry(), there) << "the line edit did not follow";
      const QImage moved = Under(box);
      // The same box fitted anew where it now stands.
      row.element.SetBox(narrow, row.top, width + 1, 28);
      QApplication::processEvents();
      row.element.SetBox(narrow, row.top, width, 28);
      QApplication::processEvents();
      EXPECT_EQ(test::DifferingPixels(moved, Under(box)), 0)
          << row.element.FullName() << " \"" << row.text << "\" in a window of " << window.width() << " x "
          << window.height();
    }
  }
}

// With the focus the box is the line edit: it shows the element's text,
// what is typed reaches the element, and the next write replaces it.
TEST_F(ValueBoxes, TypedIntoWithTheFocusAndReplacedAtTheNextWrite) {
  p.form.Text1.SetText(" 3.0");
  QApplication::processEvents();
  qt::TextBoxView* clock = Box(p.form.Text1);
  // Tab from "終了", the first of the focus order, reaches the clock.
  p.view.WidgetOf(p.form.end)->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(p.window.windowHandle(), Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_TRUE(clock->hasFocus());
  EXPECT_EQ(clock->text(), " 3.0");
  QTest::keyClick(p.window.windowHandle(), Qt::Key_End);
  QTest::keyClicks(clock, "7");
  EXPECT_EQ(p.form.Text1.Text(), " 3.07");
  p.form.Text1.SetText(" 3.1");
  QApplication::processEvents();
  EXPECT_EQ(clock->text(), " 3.1");
  // Typed again and left: the container shows what the element holds.
  QTest::keyClicks(clock, "9");
  QTest::keyClick(p.window.windowHandle(), Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_FALSE(clock->hasFocus());
  EXPECT_EQ(test::DifferingPixels(Under(clock), AsALineEditShowsIt(clock, QString::fromStdString(p.form.Text1.Text()))), 0)
      << p.form.Text1.Text();
  EXPECT_EQ(clock->objectName(), "Text1");
}

// A text fitted into its box keeps its font when the box takes the focus:
// the line edit shows it as the container did.
TEST_F(ValueBoxes, TakesTheFocusInTheFontItsTextFits) {
  p.form.Text2.SetBox(500, 200, 65, 28);
  p.form.Text2.SetText(" 300.0");
  QApplication::processEvents();
  qt::TextBoxView* box = Box(p.form.Text2);
  const QFont shown = box->ShownFont();
  ASSERT_LT(shown.pixelSize() * shown.stretch(), qt::ToQFont(p.form.Text2.Font()).pixelSize() * 100)
      << "the text fits unfitted: the row shows nothing";
  box->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(box->hasFocus());
  EXPECT_EQ(box->font().pixelSize(), shown.pixelSize());
  EXPECT_EQ(box->font().stretch(), shown.stretch());
  EXPECT_EQ(box->text(), " 300.0");
}

// A box moved again and again, as a run moves the value boxes, is painted
// where it goes at once, and nothing of it stays where it was; its line edit
// follows once it stops moving, and at once when it takes the focus.
TEST_F(ValueBoxes, MovedAtEveryStepIsPaintedWhereItGoes) {
  p.window.resize(1024, 687);
  p.form.Text2.SetBox(500, 200, 65, 28);
  p.form.Text2.SetText("37.5");
  QApplication::processEvents();
  qt::TextBoxView* box = Box(p.form.Text2);
  const auto around = [&](int left) {
    const QRect at(box->parentWidget()->mapTo(&p.window, QPoint(left, 200)), QSize(65, 28));
    return p.window.grab(at.adjusted(-2, -2, 2, 2)).toImage().convertToFormat(QImage::Format_RGB32);
  };
  for (const int left : {510, 520, 530}) {
    p.form.Text2.SetLeft(left);
    QApplication::processEvents();
  }
  const QImage there = around(530), left = around(500);
  QElapsedTimer waited;
  waited.start();
  while (box->geometry() != QRect(530, 200, 65, 28) && waited.elapsed() < 5000) QApplication::processEvents();
  ASSERT_EQ(box->geometry(), QRect(530, 200, 65, 28)) << "the line edit did not follow";
  p.window.update();
  QApplication::processEvents();
  EXPECT_EQ(test::DifferingPixels(there, around(530)), 0) << "the box where it went";
  EXPECT_EQ(test::DifferingPixels(left, around(500)), 0) << "the place it left";

  for (const int left : {540, 550}) {
    p.form.Text2.SetLeft(left);
    QApplication::processEvents();
  }
  box->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(box->hasFocus());
  EXPECT_EQ(box->geometry(), QRect(550, 200, 65, 28));
}

}  // namespace
}  // namespace wg
